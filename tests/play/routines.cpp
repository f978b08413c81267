/*
 * Carries out the everyday doings of a player by tapping through the menus with bot_, while
 * reading the state from master() to decide what is needed. Work, exercise, reading, classes and
 * business first call PrepareFor, which has Recover sleep and eat if energy or hunger is too low.
 * Recover, Eat and RestockFridge work as a chain: sleeping needs food, eating needs a stocked
 * fridge, and restocking needs cash. Where that chain fails, it reports false rather than trying
 * forever.
 */
#include "play/routines.h"

#include <algorithm>
#include <array>
#include <map>

#include "core/list_sorters.h"
#include "minigames/stocks/stock_market.h"

using namespace Orvia;

namespace {

constexpr double kHungerPerEffort = 5;
constexpr double kHungerPerSleep = 2;
constexpr int kAsManyAsPossible = -1;
// Of the cash, for a fridge full of anything finer than the cheapest food.
constexpr double kFoodBudget = 0.3;

}  // namespace

void Routines::Work() {
  // The current job is looked up here, so one must be held before this is called.
  PrepareFor(master().GetJob(master().currentJob)->energyRate);
  bot_.Tap({"OpenWork", "Work/Work"});
}

void Routines::Exercise(const std::string& equipment) {
  PrepareFor(1);
  bot_.Tap({"OpenHome", equipment + "Picture"});
}

void Routines::Read(const std::string& book) {
  PrepareFor(1);
  bot_.Tap({"OpenHome", "OpenBookshelf", "bookInvContent/" + book});
}

void Routines::AttendClass(const std::string& major) {
  PrepareFor(master().GetEnergyCostOfClass(major));
  bot_.Tap({"OpenTown", "OpenSchool", "schoolContent/" + major, "AttendClass"});
}

void Routines::WorkAtBusiness() {
  PrepareFor(1);
  bot_.Tap({"OpenTown", "OpenBusiness", "OpenOffice", "WorkBusiness"});
}

void Routines::Sleep() { bot_.Tap({"OpenHome", "houseModule/Sleep"}); }

bool Routines::Eat() {
  // The shop is visited only when there is no food left at all; if that yields nothing either,
  // there is no meal.
  if (master().GetAmountOfItemTypeOwned("Food") == 0 && !RestockFridge()) return false;
  while (master().foodMult != kAsManyAsPossible) bot_.Tap({"OpenHome", "FoodMultButton"});
  // Read after the restocking, which may have been what put the first food there.
  const std::string food = master().GetAllInventoryItemsOfType("Food").front()->label;
  bot_.Tap({"OpenHome", "OpenFridge", "foodInvContent/" + food});
  return true;
}

void Routines::Apply(const Job& job) {
  const std::map<std::string, std::string> tabs{{"entry", "OpenEntryJobs"},
                                                {"mid", "OpenMidJobs"},
                                                {"high", "OpenTopJobs"},
                                                {"degree", "OpenDegreeJobs"},
                                                {"crime", "OpenCriminalJobs"}};
  // A level without a tab in the map makes at() throw instead of tapping the wrong tab.
  Route route{"OpenWork", "OpenJobSearch", tabs.at(ListSorters::GetJobLevel(&job))};
  // Degree jobs are listed by major, so the major has to be chosen before the job's label can be
  // tapped.
  if (job.Kind() == JobKind::Degree) {
    route.insert(route.end(), {"degreeJobDropDown", job.data.schoolReq.majorName});
  }
  route.push_back(job.label);
  bot_.Tap(route);
}

void Routines::Buy(const Item& item) {
  // Indexed by the number of the item's type, so the order here must follow that of
  // ItemData::Type.
  constexpr std::array kAisles{"OpenStoreFood", "OpenStoreBooks", "OpenStoreLuxury"};
  const int amount = item.data.type == ItemData::Type::Food ? kAsManyAsPossible : 1;
  while (master().storeMult != amount) bot_.Tap({"OpenStore", "StoreMultButton"});
  bot_.Tap({"OpenStore", kAisles.at(static_cast<std::size_t>(item.data.type)), "storeContent/" + item.label});
}

void Routines::Upgrade(const Furniture& piece) {
  bot_.Tap(piece.data.isLuxury
               ? Route{"OpenHome", "OpenLuxury", "luxuryContent/" + piece.furnitureName}
               : Route{"OpenHome", "OpenFurniture", "furnitureContent/" + piece.furnitureName});
}

void Routines::ExpandHouse() { bot_.Tap({"OpenHome", "OpenExpand", "UpgradeHouse"}); }

void Routines::ClaimMission() {
  bot_.Tap({"missionMainButton", "ClaimMissionReward"});
  bot_.Tap({"missionPanel/card/close"});
}

void Routines::Transfer(const std::string& button, double amount) {
  // The cast drops the fraction, so 150.75 is typed as "150"; to_string on the double itself would
  // add six decimals.
  bot_.Type({"OpenBank", "bankInput"}, std::to_string(static_cast<long>(amount)));
  bot_.Tap({"OpenBank", button});
}

void Routines::TradeOneShare(const std::string& button) {
  bot_.Type({"OpenTown", "OpenStocks", "stockInput"}, "1");
  bot_.Tap({"OpenTown", "OpenStocks", button});
}

// An action that cannot be done may turn into its opposite: a withdrawal from an empty account
// becomes a deposit, and a sale without shares a purchase. Both keep more than spare in hand. With
// spare at 100 and cash at 250, a deposit takes 100 and leaves 150. False means that nothing was
// tapped.
bool Routines::Trade(const std::string& action, double spare) {
  const Stock& stock = master().stockMarket->stocks.at(master().stockMarket->currentStock);
  // Transfer types whole amounts, so a balance below 1 would be typed as 0.
  if (action == "withdraw" && master().bankBalance >= 1) {
    Transfer("Withdraw", master().bankBalance);
  } else if ((action == "deposit" || action == "withdraw") && master().cash > 2 * spare) {
    Transfer("Deposit", spare);
  } else if (action == "sell_stock" && stock.sharesOwned > 0) {
    TradeOneShare("SellStock");
  } else if (action.ends_with("_stock") && master().cash > stock.price + spare) {
    TradeOneShare("BuyStock");
  } else {
    return false;
  }
  return true;
}

void Routines::OpenBusiness() { bot_.Tap({"OpenTown", "OpenBusiness", "BuyBusiness"}); }

void Routines::UpgradeBusiness() { bot_.Tap({"OpenTown", "OpenBusiness", "OpenOffice", "BusinessUpgrade"}); }

void Routines::Hire(int applicant) {
  bot_.Tap({"OpenTown", "OpenBusiness", "OpenApplicants", std::to_string(applicant) + "/card/texts/hire"});
}

// An effort that costs 3 energy calls for at least 3 energy and 15 hunger. The levels are not
// looked at again after Recover, which may have stopped early for want of food.
void Routines::PrepareFor(double energyCost) {
  if (master().energy.currentValue < energyCost ||
      master().hunger.currentValue < kHungerPerEffort * energyCost) {
    Recover();
  }
}

// With nothing to eat it sleeps only for as long as it must, since hunger then costs health.
void Routines::Recover() {
  // These are references, so the loops below see what each Sleep and Eat has changed.
  const Stat& energy = master().energy;
  const Stat& hunger = master().hunger;
  const double perSleep = master().GetFurniture("Bed")->level + 1;
  const double oneShift = master().currentJob.empty() ? 1 : master().GetJob(master().currentJob)->energyRate;
  // Stops once less than half a sleep's worth would be gained. With a maximum of 10 and 4 per
  // sleep, it sleeps while energy is below 8.
  while (energy.currentValue + perSleep / 2 < energy.maxValue) {
    const bool fed = hunger.currentValue >= kHungerPerSleep * perSleep || Eat();
    // Unfed, it stops as soon as the energy covers one shift, which can earn the money for food;
    // below that it sleeps on hungry.
    if (!fed && energy.currentValue >= oneShift) return;
    Sleep();
  }
  // Enough hunger to spend the energy just gained, as far as the maximum allows: 8 energy call for
  // 40. The loop also ends when Eat finds nothing to eat or buy.
  const double needed = std::min(hunger.maxValue, kHungerPerEffort * energy.currentValue);
  while (hunger.currentValue < needed && Eat()) {
  }
}

bool Routines::RestockFridge() {
  const Item* choice = nullptr;
  for (const Item& item : master().items) {
    if (item.data.type != ItemData::Type::Food || item.data.price > master().cash) continue;
    const bool suits = item.data.effectAmount <= master().hunger.maxValue &&
                       item.data.price * master().GetFridgeSlots() <= kFoodBudget * master().cash;
    // The first affordable food is the fallback, and each later one that suits replaces the
    // choice, so the last suitable one in the list wins. With 1000 in cash and 10 slots the budget
    // is 300, so a price of up to 30 suits.
    if (choice == nullptr || suits) choice = &item;
  }
  if (choice == nullptr) return false;
  // Worked out before Buy, which changes the cash and the contents of the fridge.
  spentOnFood += choice->data.price * master().GetMaxItemBuy(*choice);
  Buy(*choice);
  // Success is judged by what is in the inventory, not by the taps having been made.
  return master().GetAmountOfItemTypeOwned("Food") > 0;
}
