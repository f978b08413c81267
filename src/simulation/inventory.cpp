// What the character owns, and how much more there is room for.
#include <algorithm>
#include <cmath>

#include "core/master.h"
#include "ui/ui_handler.h"

using Orvia::Item;
using enum Orvia::ItemData::Type;

namespace {

constexpr double kFridgeSlotsPerLevel = 5;
constexpr double kShelfSlotsPerLevel = 2;

// Levels count from 0, so an owned refrigerator holds 5 at level 0 and 15 at level 2, and a
// bookshelf there holds 2 and 6. Missing or unowned storage holds nothing.
double Slots(const Orvia::Furniture* storage, double slotsPerLevel) {
  return storage != nullptr && storage->IsOwned() ? slotsPerLevel * (storage->level + 1.0) : 0;
}

// Luxuries need no storage. The result is negative while gifts have overfilled it.
double CutToFreeSlots(const Master& master, const Item& item, double amount) {
  if (item.data.type == Luxury) return amount;
  const double capacity = item.data.type == Food ? master.GetFridgeSlots() : master.GetBookSlots();
  // With 15 slots and 12 used, a request for 10 is cut to 3. With 17 used it becomes -2, so
  // callers must test for a positive result.
  return std::min(amount, capacity - master.GetAmountOfItemTypeOwned(item.data.TypeName()));
}

const Item* DrawItem(const Master& master, bool (*isWanted)(const Item&)) {
  // Without this check the redraw loop below would never end when no item qualifies. It also
  // covers an empty list, for which the draw would have nothing to return.
  if (std::ranges::none_of(master.items, isWanted)) return nullptr;
  const Item* item = master.GetRandomExistingItem();
  while (!isWanted(*item)) item = master.GetRandomExistingItem();
  return item;
}

}  // namespace

// Gives as much as fits and drops the rest without a message. Ignoring the restrictions skips the
// cut, which is how storage can become overfull.
void Master::GiveItem(const Item* item, double amt, bool ignoreRestrictions) {
  if (item == nullptr || amt < 1) return;
  const double given = ignoreRestrictions ? amt : CutToFreeSlots(*this, *item, amt);
  if (given > 0) AddItem(item->label, given);
}

// An unknown name needs no check here, as the other overload accepts null.
void Master::GiveItem(const std::string& itemName, double amt, bool ignoreRestrictions) {
  GiveItem(GetItem(itemName), amt, ignoreRestrictions);
}

// Does not look at the free slots, so callers settle the amount beforehand.
void Master::AddItem(const std::string& itemName, double amt) {
  const std::string type = GetItemType(itemName);
  OrderedMap<double>& counts = inventory[type];
  // A label new to the inventory changes the list and needs a full redraw, while a known one only
  // needs its own entry updated.
  if (counts.TryAdd(itemName, amt)) {
    if (type == "Book") bookProgress.TryAdd(itemName, 0);
    ui->UpdateInventory(type);
  } else {
    counts.at(itemName) += amt;
    ui->UpdateSpecificInventoryItem(type, itemName);
  }
  // The item is looked up first because only known content has a store listing to refresh.
  if (GetItem(itemName) != nullptr) ui->UpdateSpecificStoreListing(GetItemIndex(itemName));
}

// Removing more than is owned simply clears the entry, so no zero or negative count remains. An
// item that is not owned is ignored.
void Master::RemoveItem(const std::string& itemName, double amt) {
  const std::string type = GetItemType(itemName);
  if (!inventory.contains(type) || !inventory.at(type).contains(itemName)) return;

  OrderedMap<double>& counts = inventory.at(type);
  counts.at(itemName) -= amt;
  if (counts.at(itemName) > 0) {
    ui->UpdateSpecificInventoryItem(type, itemName);
  } else {
    counts.erase(itemName);
    bookProgress.erase(itemName);
    // An empty type is dropped altogether. The reference named counts is invalid after this erase
    // and must not be used below it.
    if (counts.empty()) inventory.erase(type);
    ui->UpdateInventory(type);
  }
  ui->UpdateSpecificStoreListing(GetItemIndex(itemName));
}

std::string Master::GetItemType(const std::string& itemName) const {
  const Item* item = GetItem(itemName);
  // Unknown labels are filed under "Food", so adding and removing them still use the same list.
  return item == nullptr ? "Food" : item->data.TypeName();
}

double Master::GetAmountOfItemTypeOwned(const std::string& type) const {
  double total = 0;
  // An item that the content no longer has cannot be used up, so it must not hold a slot.
  for (const Item* item : GetAllInventoryItemsOfType(type)) total += AmountOwned(item->label, type);
  return total;
}

// Tests for the type first, so asking about something not owned adds no entry to the inventory.
double Master::AmountOwned(const std::string& itemName, const std::string& type) const {
  return inventory.contains(type) ? inventory.at(type).ValueOr(itemName, 0) : 0;
}

std::vector<const Item*> Master::GetAllInventoryItemsOfType(const std::string& type) const {
  std::vector<const Item*> owned;
  for (const auto& [label, count] : inventory.ValueOr(type, {})) {
    // Labels with no matching content are skipped, so the result holds no null pointers.
    if (const Item* item = GetItem(label)) owned.push_back(item);
  }
  return owned;
}

int Master::GetBookProgress(const std::string& bookName) const { return bookProgress.ValueOr(bookName, 0); }

double Master::GetFridgeSlots() const { return Slots(GetFurniture("Refrigerator"), kFridgeSlotsPerLevel); }

double Master::GetBookSlots() const { return Slots(GetFurniture("Bookshelf"), kShelfSlotsPerLevel); }

bool Master::HasBookshelf() const { return GetBookSlots() > 0; }

// Whole units that cash allows, then cut to the free slots. With 100 cash and a price of 30 that
// is 3, or 2 if only 2 slots are free. Overfull storage makes it negative.
double Master::GetMaxItemBuy(const Item& item) const {
  return CutToFreeSlots(*this, item, std::floor(cash / item.data.price));
}

const Item* Master::GetRandomExistingItem() const { return Random::PickOrNone(items); }

const Item* Master::GetRandomNonLuxuryItem() const {
  return DrawItem(*this, [](const Item& item) { return item.data.type != Luxury; });
}

const Item* Master::GetRandomFoodItem() const {
  return DrawItem(*this, [](const Item& item) { return item.data.type == Food; });
}
