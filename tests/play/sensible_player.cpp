/*
 * Plays one turn at a time by trying goals in a fixed order of priority. The first goal that acts
 * reports true and ends the turn, so a goal further down gets its chance only while those above it
 * have nothing to do or cannot pay. Each goal decides from the master's present state and acts
 * through the routines, and the next turn judges the changed state afresh, so no plan is kept
 * between turns. Purchases and promotions are noted with the bot's time on their way out, while
 * shifts also add to the tally of losses.
 */
#include "play/sensible_player.h"

#include <algorithm>

#include "progression/mission_system.h"
#include "simulation/business.h"

using namespace Orvia;
using SkillType = ItemData::SkillType;

namespace {

// Never spent on anything but food.
constexpr double kFoodMoney = 20;
// Training for a job starts this many shifts before its experience is there.
constexpr double kForesight = 20;
// A criminal banks what goes beyond it, since an arrest takes half of the cash.
constexpr double kPocketMoney = 600;
constexpr double kBusinessLevelWanted = 10;

// A missing gate counts as open, and so does one that is there but inactive.
bool IsLocked(const std::optional<RVGate>& gate) { return gate && gate->active; }

}  // namespace

void SensiblePlayer::PlayUntil(const std::function<bool()>& done, double minutes) {
  bot.PlayUntil(done, minutes, [this] { Step(); });
}

void SensiblePlayer::PlayFor(double minutes) {
  const double end = bot.Minutes() + minutes;
  PlayUntil([&] { return bot.Minutes() >= end; }, minutes);
}

// Relies on short-circuiting: the goals have side effects, so the order of the operands is the
// order of priority, and nothing after the first true one runs.
void SensiblePlayer::Step() {
  if (FollowMission() || TakeBetterJob() || ImproveComfort() || TrainForNextJob()) return;
  // The conditional binds more loosely than ||, so a criminal gets LieLow alone and the honest
  // career gets the whole chain of three. Either way, false leads on to a shift.
  if (career_ == Career::Criminal ? LieLow() : GrowBusiness() || Study() || Splurge()) return;
  Work();
}

// A mission that is neither complete nor about hiring is offered to Trade, whose false for other
// actions lets the turn go on to the next goal. The label is read after the claim, so claiming
// must leave the mission object in place.
bool SensiblePlayer::FollowMission() {
  const Mission* mission = MissionSystem::GetCurMission();
  if (mission == nullptr) return false;
  if (mission->complete) {
    routines.ClaimMission();
    claims.push_back({bot.Minutes(), mission->label});
    return Enjoy("mission " + mission->label);
  }
  if (mission->action == "hire") return HireSomeone();
  return routines.Trade(mission->action, kFoodMoney);
}

bool SensiblePlayer::TakeBetterJob() {
  const Job* held = master().GetJob(master().currentJob);
  // The gate holds back only a change of jobs. Without a job, the search goes ahead whatever the
  // gate says.
  if (held != nullptr && IsLocked(master().jobGate)) return false;
  const Job* best = held;
  for (const Job& job : master().jobs) {
    // Strictly more pay is needed, so equal pay never causes a change. With 10 held and 12, 15 and
    // 15 on offer, the first 15 wins.
    const bool paysMore = best == nullptr || job.data.baseRate > best->data.baseRate;
    if (paysMore && Suits(job) && master().CheckRequirements(job).empty()) best = &job;
  }
  if (best == held) return false;
  routines.Apply(*best);
  return Enjoy("job " + best->label);
}

bool SensiblePlayer::ImproveComfort() {
  // With a maximum energy of 5, a bed of level 3 still counts as too poor (4 < 5), but one of
  // level 4 does not (5 < 5 fails).
  const bool wakesUpTired = master().GetFurniture("Bed")->level + 1 < master().energy.maxValue;
  // The bed may take all the cash but the food money, the refrigerator only a third of it: with
  // 300 in cash, it may cost up to 80, as 20 of the 100 stays reserved.
  return (wakesUpTired && Furnish("Bed", master().cash)) || Furnish("Refrigerator", master().cash / 3);
}

bool SensiblePlayer::TrainForNextJob() {
  const Master& me = master();
  const double experience = career_ == Career::Criminal ? me.crimeExp : me.totalExp;
  for (const Job& job : me.jobs) {
    const JobData& needs = job.data;
    // With an experience of 80, a job that asks for 100 is trained for already, and one that asks
    // for 101 is passed over.
    if (!Suits(job) || job.Kind() == JobKind::Degree || needs.expReq > experience + kForesight) continue;
    // The first lack that can be acted on ends the search. One that cannot be paid for falls
    // through to the next skill, and then to the next job, so a dear piece of equipment does not
    // block other training.
    if ((me.vitality < needs.vitReq && Train("Barbell")) ||
        (me.stamina < needs.stamReq && Train("Speed Bag")) ||
        (me.resilience < needs.resReq && Train("Punching Bag")) ||
        Learn(SkillType::Intelligence, needs.intReq - me.intelligence) ||
        Learn(SkillType::Charisma, needs.chaReq - me.charisma)) {
      return true;
    }
  }
  return false;
}

// Only a shot at full health is survived.
bool SensiblePlayer::LieLow() {
  // When there is nothing to eat and no cash for it, Eat gives false and the turn goes on to the
  // banking.
  if (master().hp.currentValue < master().hp.maxValue && routines.Eat()) return true;
  // Waiting for twice the pocket money keeps deposits from being tiny: at 1199 nothing happens, at
  // 1200 a deposit of 600 leaves 600.
  if (master().cash < 2 * kPocketMoney) return false;
  routines.Transfer("Deposit", master().cash - kPocketMoney);
  return true;
}

bool SensiblePlayer::GrowBusiness() {
  const BusinessStruct& business = master().business;
  if (business.level == 0) {
    if (master().cash < kBusinessPrice) return false;
    routines.OpenBusiness();
    return Enjoy("business");
  }
  // Asks for twice the cost, so that an upgrade leaves at least as much cash as it takes.
  if (business.level >= kBusinessLevelWanted || master().cash < 2 * master().bus->GetCostOfBusinessUp(0)) {
    return false;
  }
  // The experience has to reach the level before the upgrade: a business of level 3 is worked at
  // until its experience is 3.
  if (business.exp < business.level) {
    routines.WorkAtBusiness();
    return true;
  }
  routines.UpgradeBusiness();
  return Enjoy("a larger business");
}

// Starts on a degree only with the money for all of its classes.
bool SensiblePlayer::Study() {
  const Major& major = *master().GetMajor(kMajor);
  const std::string degree = master().GetNextMajorLevel(kMajor);
  if (master().business.level == 0 || degree.empty()) return false;
  const double classes = Master::GetCreditRequirement(degree) - major.credits;
  if (master().cash < classes * master().GetCostOfClass(kMajor)) return false;

  // The requirements grow with the level: an intReq of 10 at step 2 asks for 20, so an
  // intelligence of 15 leaves 5 to learn.
  const double step = master().GetMajorLevelNum(kMajor);
  if (!master().GetSchoolRequirementString(kMajor).empty()) {
    return Learn(SkillType::Intelligence, step * major.data.intReq - master().intelligence) ||
           Learn(SkillType::Charisma, step * major.data.chaReq - master().charisma);
  }
  routines.AttendClass(kMajor);
  // The level equals the degree only after its last class. Other classes return true without a
  // note, since they too used up the turn.
  return master().GetMajorLevel(kMajor) != degree || Enjoy("degree " + degree);
}

// Once the business is open, treats itself to whatever costs a fraction of its cash.
bool SensiblePlayer::Splurge() {
  if (master().business.level == 0) return false;
  // Furnish also sets the food money aside from this budget, while a luxury may use it in full:
  // 1000 in cash allows a piece for 480 or an item for 500.
  const double budget = master().cash / 2;
  for (const Furniture& piece : master().furniture) {
    if (!piece.IsOwned() && Furnish(piece.furnitureName, budget)) return true;
  }
  for (const Item& item : master().items) {
    if (item.data.type != ItemData::Type::Luxury || item.data.price > budget) continue;
    if (master().AmountOwned(item.label, "Luxury") > 0) continue;
    routines.Buy(item);
    return Enjoy(item.label);
  }
  return false;
}

void SensiblePlayer::Work() {
  // Taking lifetimeCash off cancels pay that counts both there and in the cash, so what remains
  // falls only through spending and losses.
  const auto wealth = [this] { return master().cash + master().bankBalance - master().lifetimeCash; };
  const double food = routines.spentOnFood;
  const double before = wealth();
  routines.Work();
  // If wealth falls from 500 to 380 and 20 of that went on food, 100 is added. The floor of zero
  // keeps a gain from hiding an earlier loss.
  losses += std::max(0.0, before - wealth() - (routines.spentOnFood - food));
}

bool SensiblePlayer::HireSomeone() {
  const std::vector<Employee>& applicants = master().bus->applicants;
  // With no applicants this is end(), which must be checked before the cost is read.
  const auto cheapest = std::ranges::min_element(applicants, {}, &Employee::cost);
  if (cheapest == applicants.end() || cheapest->cost + kFoodMoney > master().cash) return false;
  routines.Hire(static_cast<int>(cheapest - applicants.begin()));
  return Enjoy("hire");
}

// False only when the equipment is neither owned nor affordable. An owned piece is improved if a
// quarter of the cash covers it, and used otherwise.
bool SensiblePlayer::Train(const std::string& equipment) {
  const Furniture& piece = *master().GetFurniture(equipment);
  if (!piece.IsOwned()) return Furnish(equipment, master().cash);
  if (!Furnish(equipment, master().cash / 4)) routines.Exercise(equipment);
  return true;
}

// Reads the book on the shelf, or else buys the thickest one that is not wasted.
bool SensiblePlayer::Learn(SkillType skill, double missing) {
  if (missing <= 0) return false;
  if (!master().HasBookshelf()) return Furnish("Bookshelf", master().cash);
  // A book on the shelf is read first whatever skill it teaches, so books never pile up.
  if (const auto shelf = master().GetAllInventoryItemsOfType("Book"); !shelf.empty()) {
    routines.Read(std::string(shelf.front()->label));
    return true;
  }
  const Item* choice = nullptr;
  for (const Item& item : master().items) {
    const ItemData& book = item.data;
    if (book.type != ItemData::Type::Book || book.skillType != skill) continue;
    if (book.price + kFoodMoney > master().cash) continue;
    // The first affordable book is taken even if it teaches more than needed, and later ones
    // replace it only if they fit. With 6 missing and books of 1, 5 and 10, the choice ends at 5.
    // This counts on the items listing a skill's books by rising effect.
    if (choice == nullptr || book.effectAmount <= missing) choice = &item;
  }
  if (choice != nullptr) routines.Buy(*choice);
  return choice != nullptr;
}

// Buys or upgrades the piece, or first the room for it.
bool SensiblePlayer::Furnish(const std::string& name, double budget) {
  const Furniture& piece = *master().GetFurniture(name);
  const bool fits = master().EnoughSpaceForFurniture(name);
  // Without room, the budget must cover both the house and the piece, yet only the house is bought
  // now. The piece follows in a later turn, when it fits.
  const double price = master().GetFurnitureUpgradeCost(name) + (fits ? 0 : master().GetHouseUpgradeCost());
  if (IsLocked(piece.currentGate) || price + kFoodMoney > budget) return false;
  fits ? routines.Upgrade(piece) : routines.ExpandHouse();
  return Enjoy(fits ? name : "more room");
}

bool SensiblePlayer::Suits(const Job& job) const { return job.IsCriminal() == (career_ == Career::Criminal); }

// Returns true so that a goal can note its success and report that it acted in one statement.
bool SensiblePlayer::Enjoy(const std::string& novelty) {
  novelties.push_back({bot.Minutes(), novelty});
  return true;
}
