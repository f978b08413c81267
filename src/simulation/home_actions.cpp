// Sleeping, eating, reading, exercising and studying. A tap starts the house's bar, and the bar completes the
// action.
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "core/localization.h"
#include "core/master.h"
#include "progression/mission_system.h"
#include "simulation/amounts.h"
#include "simulation/business.h"
#include "simulation/home_event.h"
#include "ui/ui_handler.h"
#include "ui/vibration_handler.h"

using Orvia::Furniture;
using Orvia::Item;
using enum Master::EconomyEventSourceType;

namespace {

// A meal's `currentAction` is one of these, followed by the food's label.
constexpr const char* kHealingMeal = "EatHP&";
constexpr const char* kPlainMeal = "EatHunger&";

constexpr double kEnergyPerAction = 1;
constexpr double kHungerPerEnergySlept = 2;
constexpr double kFoodPerHealth = 10;
// A skill point takes this much more training than the skill's value.
constexpr double kExtraTraining = 2;

// Ties a piece of furniture to the skill it trains. GetSkill reads through the field pointer,
// while Train raises the skill through the method.
struct Equipment {
  const char* name;
  double Master::*skill;
  void (Master::*train)(double amount, bool updateUI);
};

constexpr std::array<Equipment, 3> kEquipment{
    {{"Barbell", &Master::vitality, &Master::AddVitality},
     {"Speed Bag", &Master::stamina, &Master::AddStamina},
     {"Punching Bag", &Master::resilience, &Master::AddResilience}}};

// Returns null for furniture that trains nothing, and both callers handle that. The result points
// into the constant table and stays valid.
const Equipment* FindEquipment(const std::string& name) {
  const auto* found = std::ranges::find(kEquipment, name, &Equipment::name);
  return found == kEquipment.end() ? nullptr : found;
}

bool IsFull(const Orvia::Stat& stat) { return stat.currentValue >= stat.maxValue; }

// Shared start of reading, exercising and computer work. It only checks the energy, which the
// matching Complete method takes when the bar ends.
void StartTiringAction(Master& master, const char* deathAction, const char* bar, const std::string& subject) {
  if (master.busy) return;
  // Set before the energy check, so even an attempt refused for tiredness replaces the previous
  // action here.
  master.deathAction = deathAction;
  if (master.energy.currentValue < kEnergyPerAction) {
    master.ui->Message("MESSAGE_TOO_TIRED", 1);
    return;
  }
  // The subject is stored before the bar starts, because CompleteRead and CompleteExercise learn
  // from it what was being used.
  master.currentAction = subject;
  master.ui->StartProgress(bar);
}

void EndAction(Master& master, const std::string& action) {
  VibrationHandler::TriggerHaptic(HapticKind::MediumImpact);
  master.ShowInterstitial(action);
}

double Portions(const Master& master, const Item& food) {
  // At least one portion counts as useful, so a character who is not hungry can still eat to heal.
  // With 3 useful portions, a multiplier of 10 eats 3 and a multiplier of 1 eats 1.
  const double useful = std::max(master.GetMaxFood(food.label), 1.0);
  return master.foodMult == kMaxAmount ? useful : std::min<double>(useful, master.foodMult);
}

// Any skill type other than Charisma trains intelligence.
void FinishBook(Master& master, const Item& book) {
  if (book.data.skillType == Orvia::ItemData::SkillType::Charisma) {
    master.AddCharisma(book.data.effectAmount, true);
  } else {
    master.AddIntelligence(book.data.effectAmount, true);
  }
  master.CheckPromotionAlert();
  master.bus->RefreshBusinessInfo();
  // The reset comes before the removal. RemoveItem erases the progress along with the last copy,
  // and resetting afterwards would create the entry again, while further copies start from 0.
  master.bookProgress[book.label] = 0;
  master.RemoveItem(book.label, 1);
}

// Each session adds the piece's level plus one. At level 2 with a skill of 4, the target is 6 and
// two sessions of 3 reach it. Progress beyond the target is dropped by the reset to 0.
void Train(Master& master, Furniture& piece) {
  piece.currentProgress = DeltaDNAHandler::ConvertToInt(piece.currentProgress + (piece.level + 1.0));
  // Read before the skill grows, so the target for the next point is one higher.
  const double needed = master.GetSkill(piece.furnitureName) + kExtraTraining;
  if (piece.currentProgress < needed) {
    const NamedParameters progress{{"number", std::to_string(piece.currentProgress)},
                                   {"total", Culture::Current().General(needed)}};
    master.ui->Message(LocalizationUtils::GetWithParams("MESSAGE_USE_PROG", progress), 1);
    return;
  }
  if (const Equipment* equipment = FindEquipment(piece.furnitureName)) (master.*equipment->train)(1, true);
  master.CheckPromotionAlert();
  piece.currentProgress = 0;
}

}  // namespace

void Master::Sleep() {
  if (busy) return;
  if (IsFull(energy)) {
    ui->Message("MESSAGE_WIDE_AWAKE", 1);
    return;
  }
  // Stays set until CompleteSleep clears it, which keeps other actions from starting under the
  // running bar.
  busy = true;
  ui->StartProgress("Sleep");
}

void Master::CompleteSleep() {
  // Levels count from 0, so the lowest bed still gives 1 energy. A bed at level 2 gives 3 energy
  // and costs 6 hunger points.
  const double rest = furniture.at(furnitureDictionary.at("Bed")).level + 1.0;
  AddEnergy(rest);
  AddHunger(-kHungerPerEnergySlept * rest);
  busy = false;

  LogEvent("sleep");
  ReportHomeEvent("furniture", "bed");
  EndAction(*this, "sleep");
  MissionSystem::LogAction("sleep");
}

void Master::UseItem(const std::string& itemName, const std::string& itemType) {
  if (itemType == "Food") Eat(itemName);
  if (itemType == "Book") Read(itemName);
}

void Master::Eat(const std::string& food) {
  if (busy) return;
  deathAction = "Eat";
  // Food is refused only when both bars are full. Either one below its maximum is reason enough to
  // eat.
  if (IsFull(hp) && IsFull(hunger)) {
    ui->Message("MESSAGE_DO_NOT_NEED", 1);
    currentAction.clear();
    return;
  }
  busy = true;
  // Whether the meal heals is decided now and carried in the prefix, so a change in health while
  // the bar runs does not alter it.
  currentAction = (IsFull(hp) ? kPlainMeal : kHealingMeal) + food;
  ui->StartProgress("Eat");
}

void Master::CompleteEat() {
  // The action is copied, then cleared along with the busy flag ahead of the checks, so an early
  // return below cannot leave the character stuck in a meal.
  const std::string meal = currentAction;
  currentAction.clear();
  busy = false;
  // The label is what follows the first '&', so "EatHP&Apple" gives "Apple". A text without '&'
  // would be used whole, as npos + 1 wraps to 0.
  const Item* food = GetItem(meal.substr(meal.find('&') + 1));
  // Ownership is checked again here because the start of the action never looked at it.
  if (food == nullptr || AmountOwned(food->label, "Food") <= 0) return;

  const double portions = Portions(*this, *food);
  const double filling = portions * food->data.effectAmount;
  // Health is a tenth of the filling, rounded up, so a filling of 25 heals 3.
  if (meal.starts_with(kHealingMeal)) AddHealth(std::ceil(filling / kFoodPerHealth));
  AddHunger(filling);
  RemoveItem(food->label, portions);

  LogEvent("eat", {{"food", food->label}, {"amount", portions}});
  FireDDNAEconomyEvent(food->label, portions, consumed, "item_used", "eaten");
  ReportHomeEvent("eat", food->label);
  EndAction(*this, "eat");
  MissionSystem::LogAction("eat");
}

// Counts the portions that fill the hunger bar, capped by what is owned. At 40 of 100 with food
// worth 25, 60 / 25 rounds up to 3. An unknown food gives 0.
double Master::GetMaxFood(const std::string& itemName) const {
  const Item* food = GetItem(itemName);
  if (food == nullptr) return 0;
  return std::min(AmountOwned(itemName, "Food"),
                  std::ceil((hunger.maxValue - hunger.currentValue) / food->data.effectAmount));
}

// kMaxAmount is a marker and not a real count, so it gets its own label here and its own branch in
// Portions.
std::string Master::CycleFoodMult() {
  foodMult = NextAmount(foodMult);
  return foodMult == kMaxAmount ? "Max" : std::to_string(foodMult) + "x";
}

void Master::Read(const std::string& book) { StartTiringAction(*this, "Read", "Read", book); }

void Master::CompleteRead() {
  // Takes the book's label and clears the action in one step, so the early return below leaves
  // nothing pending.
  const Item* book = GetItem(std::exchange(currentAction, {}));
  if (book == nullptr || AmountOwned(book->label, "Book") <= 0) return;

  // Counts this reading before comparing. A book needing 3 stores 1, then 2, and the third reading
  // finishes it.
  const double readings = GetBookProgress(book->label) + 1.0;
  if (readings >= book->data.completeProgress) {
    FinishBook(*this, *book);
  } else {
    bookProgress[book->label] = DeltaDNAHandler::ConvertToInt(readings);
  }
  ui->UpdateSpecificInventoryItem("Book", book->label);
  ui->UpdateSkills();
  AddEnergy(-kEnergyPerAction);

  LogEvent("read", {{"book", book->label}});
  FireDDNAEconomyEvent(book->label, 1, consumed, "item_used", "read");
  ReportHomeEvent("read", book->label);
  EndAction(*this, "read");
}

void Master::Exercise(const std::string& equipment) {
  StartTiringAction(*this, "Exercise", "Exercise", equipment);
}

void Master::CompleteExercise() {
  // As with reading, the name is taken and cleared together, so nothing is left over if the
  // furniture is not found.
  Furniture* piece = GetFurniture(std::exchange(currentAction, {}));
  if (piece == nullptr) return;
  Train(*this, *piece);
  ui->UpdateSkills();
  Exert(kEnergyPerAction);

  LogEvent("exercise", {{"type", piece->furnitureName}});
  ReportHomeEvent("furniture", piece->furnitureName);
  EndAction(*this, "exercise");
}

// Furniture without a skill reports 0, which gives Train a target of 2 for it.
double Master::GetSkill(const std::string& equipment) const {
  const Equipment* found = FindEquipment(equipment);
  return found == nullptr ? 0 : this->*found->skill;
}

void Master::CompInt() { StartTiringAction(*this, "Computer", "Comp_Int", "Comp_Int"); }

void Master::CompCha() { StartTiringAction(*this, "Computer", "Comp_Cha", "Comp_Cha"); }

// The skill comes from the caller and not from currentAction, which here only needs clearing.
void Master::CompleteComputerSkill(const std::string& skill) {
  AddSkill(skill, 1);
  ui->UpdateSkills();
  Exert(kEnergyPerAction);
  currentAction.clear();

  LogEvent("use_computer", {{"type", skill}});
  ReportHomeEvent("furniture", "computer_" + skill);
  EndAction(*this, "computer");
}
