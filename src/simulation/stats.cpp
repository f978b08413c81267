// Master: health, energy and hunger, the five skills, and the gems that train them.
#include <algorithm>
#include <array>
#include <cmath>

#include "core/localization.h"
#include "core/master.h"
#include "services/delta_dna_handler.h"
#include "ui/ui_handler.h"

namespace {

// The three bases are the maxima of a character whose skills are all zero.
constexpr double kBaseHealth = 10;
constexpr double kBaseEnergy = 10;
constexpr double kBaseHunger = 50;
constexpr double kHungerPerResilience = 5;
// Starving costs one health for each five points of hunger below zero.
constexpr double kHungerPerHealth = 5;
constexpr double kRefillOfferBelowEnergy = 0.5;

// Ties a skill's name to the method that changes it, so that AddSkill and the random draw share
// one table.
struct Skill {
  const char* name;
  void (Master::*add)(double, bool);
};

// In the order of the random draw.
constexpr std::array<Skill, 5> kSkills{{{"Vitality", &Master::AddVitality},
                                        {"Resilience", &Master::AddResilience},
                                        {"Stamina", &Master::AddStamina},
                                        {"Intelligence", &Master::AddIntelligence},
                                        {"Charisma", &Master::AddCharisma}}};

// As Skill, for the three stats, whose methods take no redraw flag.
struct Status {
  const char* name;
  void (Master::*add)(double);
};

constexpr std::array<Status, 3> kStatuses{
    {{"Health", &Master::AddHealth}, {"Energy", &Master::AddEnergy}, {"Hunger", &Master::AddHunger}}};

// Ties a gem to its ownership flag, its furniture and its skill. The skill's value is also the
// amount of progress the gem needs.
struct Gem {
  bool Master::*owned;
  const char* furnitureName;
  double Master::*skill;
  void (Master::*add)(double, bool);
};

constexpr std::array<Gem, 5> kGems{{
    {&Master::hasHPGem, "Vitality Gem", &Master::vitality, &Master::AddVitality},
    {&Master::hasStamGem, "Stamina Gem", &Master::stamina, &Master::AddStamina},
    {&Master::hasResGem, "Resilience Gem", &Master::resilience, &Master::AddResilience},
    {&Master::hasIntGem, "Int. Gem", &Master::intelligence, &Master::AddIntelligence},
    {&Master::hasChaGem, "Charisma Gem", &Master::charisma, &Master::AddCharisma},
}};

// Serves both named tables. It returns the table's end for an unknown name, so callers must rule
// that out before using the result.
template <class Table>
auto FindNamed(const Table& table, const std::string& name) {
  return std::find_if(table.begin(), table.end(), [&](const auto& entry) { return name == entry.name; });
}

double MaxHealth(const Master& master) { return master.vitality + kBaseHealth; }
double MaxEnergy(const Master& master) { return master.stamina + kBaseEnergy; }
// Each point of resilience is worth five of hunger: resilience 4 gives a maximum of 70.
double MaxHunger(const Master& master) { return kBaseHunger + kHungerPerResilience * master.resilience; }

void ChangeSkill(Master& master, double& skill, double amount, const char* messageKey) {
  // Works on the member itself through the reference, and a loss larger than the skill stops at
  // zero.
  skill = std::max(0.0, skill + amount);
  const NamedParameters change{{"sign", amount > 0 ? "+" : ""},
                               {"number", Culture::Current().Grouped(amount)}};
  master.ui->Message(LocalizationUtils::GetWithParams(messageKey, change), 1);
}

// Caps only the upper end. What happens at zero or below differs by stat, so it is left to the
// callers.
void ChangeStat(Orvia::Stat& stat, double amount) {
  stat.currentValue = std::min(stat.maxValue, stat.currentValue + amount);
}

// Tests the sign first, so gains go through even while drains are switched off.
bool IsSparedDrain(Master& master, double amount) {
  return amount < 0 && (Master::NoStatDrain || master.HasHappyPill());
}

// Offers only after a drain, so refilling or setting a stat does not bring it up. An open warning
// box or a used-up refill count also holds it back.
void OfferRefillIfExhausted(Master& master, double amount) {
  if (Master::RefillButtonUpdate && amount < 0 && master.energy.currentValue < kRefillOfferBelowEnergy &&
      master.timesRefillWatched != Master::RefillCap && !master.ui->warningBox->IsActive()) {
    master.ui->ClickAdsButtonReplenish();
  }
}

// One gate for all five cheats: nothing happens unless InstantStats is on.
void Cheat(Master& master, void (Master::*add)(double, bool)) {
  if (Master::InstantStats) (master.*add)(1, true);
}

}  // namespace

// The skill changes first because the maximum is computed from it. The current health stays where
// it is; only the room above it grows. Passing false for updateUI lets a caller changing several
// skills redraw them once, as AddProgressToGems does.
void Master::AddVitality(double amount, bool updateUI) {
  ChangeSkill(*this, vitality, amount, "MESSAGE_VITALITY_GAIN");
  hp.maxValue = MaxHealth(*this);
  ui->UpdateHP();
  if (updateUI) ui->UpdateSkills();
}

void Master::AddStamina(double amount, bool updateUI) {
  ChangeSkill(*this, stamina, amount, "MESSAGE_STAM_GAIN");
  energy.maxValue = MaxEnergy(*this);
  ui->UpdateEnergy();
  if (updateUI) ui->UpdateSkills();
}

void Master::AddResilience(double amount, bool updateUI) {
  ChangeSkill(*this, resilience, amount, "MESSAGE_RES_GAIN");
  hunger.maxValue = MaxHunger(*this);
  ui->UpdateHunger();
  if (updateUI) ui->UpdateSkills();
}

// Intelligence and charisma feed no maximum, so there is no stat to recompute.
void Master::AddIntelligence(double amount, bool updateUI) {
  ChangeSkill(*this, intelligence, amount, "MESSAGE_INT_GAIN");
  if (updateUI) ui->UpdateSkills();
}

void Master::AddCharisma(double amount, bool updateUI) {
  ChangeSkill(*this, charisma, amount, "MESSAGE_CHA_GAIN");
  if (updateUI) ui->UpdateSkills();
}

void Master::AddSkill(const std::string& skillName, double amount) {
  // The name check guards the lookup, which would otherwise be read at the table's end. Unknown
  // names are ignored.
  if (IsSkill(skillName)) (this->*FindNamed(kSkills, skillName)->add)(amount, true);
}

// For code that writes the skills directly, as the reset of a life does, and so bypasses the Add
// methods.
void Master::RecomputeStatMaxima() {
  hp.maxValue = MaxHealth(*this);
  energy.maxValue = MaxEnergy(*this);
  hunger.maxValue = MaxHunger(*this);
}

void Master::AddHealth(double amt) {
  // Unlike energy and hunger, health is not protected by the happy pill.
  if (amt < 0 && NoStatDrain) return;
  ChangeStat(hp, amt);
  if (hp.currentValue <= 0) Die();
  ui->UpdateHP();
}

void Master::AddEnergy(double amt) {
  if (IsSparedDrain(*this, amt)) return;
  ChangeStat(energy, amt);
  ui->UpdateEnergy();
  OfferRefillIfExhausted(*this, amt);
}

// Hunger below zero is turned into lost health and then set back to zero.
void Master::AddHunger(double amt) {
  if (IsSparedDrain(*this, amt)) return;
  ChangeStat(hunger, amt);
  if (hunger.currentValue < 0) {
    // Rounding down makes a started five count in full: hunger 3 less 10 leaves -7, and -7 / 5 =
    // -1.4 becomes a loss of 2 health.
    AddHealth(std::floor(hunger.currentValue / kHungerPerHealth));
    hunger.currentValue = 0;
  }
  ui->UpdateHunger();
  OfferRefillIfExhausted(*this, amt);
}

// A cost of 2 takes 2 energy and 10 hunger. Hunger can run out here and cost health, so exertion
// may kill.
void Master::Exert(double energyCost) {
  constexpr double kHungerPerEnergy = 5;
  AddEnergy(-energyCost);
  AddHunger(-kHungerPerEnergy * energyCost);
}

void Master::AddStatus(const std::string& statusName, double amount) {
  if (IsStatus(statusName)) (this->*FindNamed(kStatuses, statusName)->add)(amount);
}

// Writes the value and then adds zero, which caps it at the maximum, checks for death and redraws.
// Zero is not a drain, so NoStatDrain does not cut this short.
void Master::SetHealth(int amt) {
  hp.currentValue = amt;
  AddHealth(0);
}

void Master::SetEnergy(int amt) {
  energy.currentValue = amt;
  AddEnergy(0);
}

// A negative value is converted to lost health by the same path as ordinary hunger.
void Master::SetHunger(int amt) {
  hunger.currentValue = amt;
  AddHunger(0);
}

void Master::ReplenishAllStats() {
  // Adds exactly the gap to the maximum, so the redraw in each Add method comes along.
  AddHealth(hp.maxValue - hp.currentValue);
  AddEnergy(energy.maxValue - energy.currentValue);
  AddHunger(hunger.maxValue - hunger.currentValue);
}

// Each owned gem gains its level plus one per call and gives a skill point once its progress
// reaches the skill's current value. With skill 10 and a gem of level 1, progress goes 2, 4, 6, 8,
// 10 and the fifth call pays out. The higher the skill, the longer the next point takes.
void Master::AddProgressToGems() {
  bool skillRose = false;
  for (const Gem& gem : kGems) {
    // A gem that is not owned, or whose furniture is not found, is passed over.
    Orvia::Furniture* piece = this->*gem.owned ? GetFurniture(gem.furnitureName) : nullptr;
    if (piece == nullptr) continue;
    piece->currentProgress = DeltaDNAHandler::ConvertToInt(piece->currentProgress + (piece->level + 1.0));
    if (this->*gem.skill > piece->currentProgress) continue;
    (this->*gem.add)(1, false);
    // Progress beyond the need is dropped, not carried to the next point.
    piece->currentProgress = 0;
    skillRose = true;
  }
  if (skillRose) ui->UpdateSkills();
}

void Master::AddVitalityCheat() { Cheat(*this, &Master::AddVitality); }
void Master::AddStaminaCheat() { Cheat(*this, &Master::AddStamina); }
void Master::AddResilienceCheat() { Cheat(*this, &Master::AddResilience); }
void Master::AddIntelligenceCheat() { Cheat(*this, &Master::AddIntelligence); }
void Master::AddCharismaCheat() { Cheat(*this, &Master::AddCharisma); }

std::string Master::GetRandomSkill() { return Random::Pick(kSkills).name; }

bool Master::IsSkill(const std::string& skillName) { return FindNamed(kSkills, skillName) != kSkills.end(); }

std::string Master::GetRandomStatus() { return Random::Pick(kStatuses).name; }

bool Master::IsStatus(const std::string& statusName) {
  return FindNamed(kStatuses, statusName) != kStatuses.end();
}
