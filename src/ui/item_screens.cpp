// The rows of the item store, the fridge and the bookshelf.
#include "core/formatting.h"
#include "core/list_sorters.h"
#include "core/localized_text.h"
#include "core/master.h"
#include "ui/list_entries.h"
#include "ui/list_rows.h"
#include "ui/ui_handler.h"

using Orvia::Item;

namespace {

// The amount comes from master by label and type name, not from the item. Store rows and inventory
// rows both call this, so they show the same count in the same format.
void WriteOwned(ItemEntry& row, const Master& master, const Item& item) {
  const double owned = master.AmountOwned(item.label, item.data.TypeName());
  row.itemOwned->SetText(
      LocalizationUtils::GetWithNumber("STORE_ITEM_ENTRY_OWNED", Culture::Current().General(owned)));
}

// Builds the part that store rows and inventory rows have in common. The button's text and click
// handler are left to the caller, because the store buys with it and the inventory uses the item.
ItemEntry& AddItemRow(UIHandler& ui, Node& content, std::size_t index, const Item& item) {
  ItemEntry& row = AddListRow(*ui.storeEntryPrefab, content, index, item.label);
  row.itemName->SetText(item.labelLocalized());
  row.itemImage->SetSprite(item.data.icon);
  row.itemDescription->SetText(LocalizationUtils::GetWithNumber(
      item.data.description, Culture::Current().General(item.data.effectAmount)));
  WriteOwned(row, *ui.master, item);
  return row;
}

std::string BuyLabel(const Item& item) {
  return MoneyText(item.data.price) + "\n" + LocalizationUtils::Get("STORE_ITEM_ENTRY_BUY_ALONE");
}

// A book shows how far it has been read, so this text goes stale whenever progress changes: with
// progress 3 and completeProgress 10 the keyword gets 3 and 10. Any other type gets the fixed
// eating text.
std::string UseLabel(const Master& master, const Item& item) {
  if (item.data.type != Orvia::ItemData::Type::Book)
    return LocalizationUtils::Get("HOME_FRIDGE_PANEL_ENTRY_EAT");
  return LocalizationUtils::GetWithParams("HOME_SHELF_PANEL_ENTRY_PROG",
                                          {{"number", std::to_string(master.GetBookProgress(item.label))},
                                           {"total", std::to_string(item.data.completeProgress)}});
}

}  // namespace

// UpdateSpecificStoreListing uses one index for both storeEntries and master->items. The groups
// laid end to end must therefore keep the order of master->items.
void UIHandler::PopulateStore() {
  const auto groups = ListSorters::SplitItems(master->items);
  for (std::size_t group = 0; group < groups.size(); ++group) {
    Node& content = *storeContents.at(group);
    SizeList(content, groups.at(group).size());
    // Restarts for each group, since every group has a content node of its own and its rows are
    // placed from the top of it.
    std::size_t index = 0;
    for (const Item* item : groups.at(group)) {
      ItemEntry& row = AddItemRow(*this, content, index++, *item);
      row.buyButtonText->SetText(BuyLabel(*item));
      // The handler keeps the pointer, not a copy, so the Item must stay at its address for as
      // long as the button can be pressed.
      row.buyButton->onClick.Subscribe(*this, [this, item] { master->BuyItem(item->label); });
      storeEntries.emplace_back(row);
    }
  }
}

void UIHandler::UpdateSpecificStoreListing(int index) {
  if (index < 0 || index >= std::ssize(storeEntries)) return;
  WriteOwned(*storeEntries.at(index), *master, master->items.at(index));
}

void UIHandler::UpdateInventory(const std::string& type) {
  // Keeps the lookup below from adding a map entry for another type, and leaves the choice of
  // content node with just two cases.
  if (type != "Food" && type != "Book") return;
  RowsByName<ItemEntry>& rows = inventoryEntries[type];
  DestroyRows(rows);
  const std::vector<const Item*> owned = master->GetAllInventoryItemsOfType(type);
  if (owned.empty()) {
    // This ends the life of the map that `rows` refers to, so `rows` must not be touched
    // afterwards. GetItemEntry then finds no entry for the type and gives null.
    inventoryEntries.erase(type);
    return;
  }
  Node& content = type == "Food" ? *foodInvContent : *bookInvContent;
  SizeList(content, owned.size());
  for (const Item* item : owned) {
    // DestroyRows left the map empty, so its size is the position of the next row: 0, 1, 2 and so
    // on. This relies on labels being unique, since emplace ignores a repeated key.
    ItemEntry& row = AddItemRow(*this, content, rows.size(), *item);
    row.buyButtonText->SetText(UseLabel(*master, *item));
    row.buyButton->onClick.Subscribe(*this, [this, item, type] { master->UseItem(item->label, type); });
    rows.emplace(item->label, row);
  }
}

// Refreshes a row in place and does nothing when the item has no row. Adding or removing rows is
// left to UpdateInventory.
void UIHandler::UpdateSpecificInventoryItem(const std::string& type, const std::string& itemName) {
  ItemEntry* row = GetItemEntry(type, itemName);
  const Item* item = master->GetItem(itemName);
  if (row == nullptr || item == nullptr) return;
  row->itemName->SetText(item->labelLocalized());
  WriteOwned(*row, *master, *item);
  row->buyButtonText->SetText(UseLabel(*master, *item));
}

void UIHandler::FoodMultButton() { foodMultText->SetText(master->CycleFoodMult()); }

void UIHandler::StoreMultButton() {
  TextExtensions::SetLocalizedKeyword(storeMultText, master->CycleStoreMult());
}

ItemEntry* UIHandler::GetStoreEntry(const std::string& itemName) const {
  if (!Master::instance) return nullptr;
  const int index = master->GetItemIndex(itemName);
  return index < std::ssize(storeEntries) ? storeEntries.at(index).Get() : nullptr;
}

// Uses find instead of operator[], so that asking about a type without rows does not create an
// empty entry for it.
ItemEntry* UIHandler::GetItemEntry(const std::string& type, const std::string& itemName) const {
  const auto rows = inventoryEntries.find(type);
  if (rows == inventoryEntries.end()) return nullptr;
  const auto row = rows->second.find(itemName);
  return row == rows->second.end() ? nullptr : row->second.Get();
}
