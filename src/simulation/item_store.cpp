// Buying food, books and luxuries.
#include "core/localization.h"
#include "core/master.h"
#include "progression/mission_system.h"
#include "services/delta_dna_handler.h"
#include "services/game_services_handler.h"
#include "simulation/amounts.h"
#include "ui/ui_handler.h"
#include "ui/vibration_handler.h"

using Orvia::Item;
using enum Orvia::ItemData::Type;

namespace {

// In max mode the count depends on the current cash and free slots, so it changes once a purchase
// goes through.
double Units(const Master& master, const Item& item) {
  return master.storeMult == kMaxAmount ? master.GetMaxItemBuy(item) : master.storeMult;
}

const char* MultiplierType(int storeMult) {
  if (storeMult == kMaxAmount) return "max";
  // Any fixed amount other than 1 is reported as "10x".
  return storeMult == 1 ? "1x" : "10x";
}

// A purchase is two movements in the economy, cash consumed and the item earned, followed by one
// shopping event with both sides.
void ReportPurchase(const Master& master, const Item& item, double amount, double cost) {
  using enum Master::EconomyEventSourceType;
  Master::LogEvent("buy_item", {{"item_name", item.label}});
  Master::FireDDNAEconomyEvent("cash", cost, consumed, "item_bought", item.label);
  Master::FireDDNAEconomyEvent(item.label, amount, earned, "item_bought", "none");
  DeltaDNAHandler::LogEvent(EventInfo{"shopping",
                                      {{"action_type", item.data.TypeName()},
                                       {"action_sub_type", item.label},
                                       {"cost_amt", DeltaDNAHandler::ConvertToInt(cost)},
                                       {"multiplier_type", MultiplierType(master.storeMult)}}});
}

// Checks nothing itself. Both callers settle price, ownership and space first.
void Purchase(Master& master, const Item& item, double amount, double cost) {
  master.AddCash(-cost);
  master.AddItem(item.label, amount);
  ReportPurchase(master, item, amount, cost);
  MissionSystem::LogAction("buy");
  master.BuyItemFeedback(&item, amount);
}

void BuySupplies(Master& master, const Item& item) {
  const double cost = Master::EverythingFree ? 0 : master.GetItemPrice(item);
  // Must be read before the purchase, since spending cash and filling slots would change it in max
  // mode.
  const double amount = Units(master, item);
  // Anything that is not food goes on the bookshelf, since luxuries take the other path in
  // BuyItem.
  const double capacity = item.data.type == Food ? master.GetFridgeSlots() : master.GetBookSlots();
  if (cost > master.cash) {
    master.ui->Message("MESSAGE_NOT_ENOUGH_CASH", 1);
  } else if (capacity == 0) {
    master.ui->Message("MESSAGE_LACK_FURN", 1);
  } else if (!(amount > 0) || master.GetAmountOfItemTypeOwned(item.data.TypeName()) + amount > capacity) {
    master.ui->Message("MESSAGE_NO_SPACE", 1);
  } else {
    Purchase(master, item, amount, cost);
  }
}

// Matches "Car" anywhere in the label and minds the case, so an item's label decides whether it
// affects work time.
bool IsCar(const Item& item) { return item.label.find("Car") != std::string::npos; }

void ShowOff(Master& master, const Item& luxury) {
  // The car's effect replaces the previous one and does not add to it, so the last car shown off
  // is the one that counts.
  if (IsCar(luxury)) master.workTimeReducer = DeltaDNAHandler::ConvertToInt(luxury.data.effectAmount);
  master.ui->Message(
      LocalizationUtils::GetWithParams("MESSAGE_SWITCH_CAR", {{"name", luxury.labelLocalized()}}), 1);
}

void BuyLuxury(Master& master, const Item& item) {
  const double cost = Master::EverythingFree ? 0 : item.data.price;
  const bool owned = master.AmountOwned(item.label, item.data.TypeName()) > 0;
  // Choosing a car already owned switches to it at no cost. Other luxuries can be owned only once
  // through the store.
  if (owned && IsCar(item)) {
    ShowOff(master, item);
  } else if (owned) {
    master.ui->Message("MESSAGE_ALREADY_HAVE", 1);
  } else if (cost > master.cash) {
    master.ui->Message("MESSAGE_NOT_ENOUGH_CASH", 1);
  } else {
    // Always a single unit, whatever the store multiplier says.
    Purchase(master, item, 1, cost);
    ShowOff(master, item);
    GameServicesHandler::SubmitAchievement(AchievementNames::WarmWheels);
  }
}

}  // namespace

void Master::BuyItem(const std::string& itemName) {
  const Item* item = GetItem(itemName);
  if (item == nullptr) return;
  if (item->data.type == Luxury) {
    BuyLuxury(*this, *item);
  } else {
    BuySupplies(*this, *item);
  }
  // Reached after refusals too. Only an unknown item name leaves earlier.
  ShowInterstitial("buy_item");
}

void Master::BuyItemFeedback(const Item* item, double amt) {
  if (item == nullptr || amt < 0) return;
  const NamedParameters added{{"number", Culture::Current().Grouped(amt)}, {"name", item->labelLocalized()}};
  ui->Message(LocalizationUtils::GetWithParams("MESSAGE_ITEMS_ADDED", added), 1);
  VibrationHandler::TriggerHaptic(HapticKind::MediumImpact);
}

// The price of the whole selection and not of one unit: at 3 each, a multiplier of 10 gives 30,
// and max mode uses the count from GetMaxItemBuy.
double Master::GetItemPrice(const Item& item) const { return item.data.price * Units(*this, item); }

std::string Master::CycleStoreMult() {
  storeMult = NextAmount(storeMult);
  // The keyword table needs an entry for each amount that NextAmount can return.
  return STORE_MULTS_KEYWORDS.at(storeMult);
}

// Returns the label that goes with the reset amount, so the caller can show it as it does after
// cycling.
std::string Master::ResetStoreMult() {
  storeMult = 1;
  return "1x";
}
