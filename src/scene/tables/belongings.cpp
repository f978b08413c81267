/*
 * Turns table rows into the store's items, the house and its furniture, and checks them on the
 * way. What concerns one row alone is checked while that row is read; what compares rows, or looks
 * for names that must be present, waits until the whole list exists. The results keep the order of
 * the table's rows.
 */
#include "scene/tables/belongings.h"

#include <algorithm>
#include <array>

#include "scene/content.h"
#include "ui/furniture_picture.h"

using Orvia::Furniture;
using Orvia::Item;
using Orvia::ItemData;
using enum ItemData::Type;

namespace {

// Purchases grant these by name.
constexpr std::array kRequiredFoods{"Instant Ramen", "Pizza", "Lobster"};
// ReadFurniture looks for these exact names, so a piece renamed in the table must be renamed here
// too.
constexpr std::array kRequiredFurniture{"Bed",         "Refrigerator",   "Bookshelf", "Barbell",
                                        "Speed Bag",   "Punching Bag",   "Computer",  "Vitality Gem",
                                        "Stamina Gem", "Resilience Gem", "Int. Gem",  "Charisma Gem"};

// The type is read before the effect because it decides the effect's range and whether the book
// fields are read. For food and luxuries, skillType and completeProgress keep their defaults.
Item ReadItem(const Row& row) {
  Item item;
  item.label = row.String("label");
  item.labelLocKey = row.Key("labelLocKey");
  ItemData& data = item.data;
  data.type = row.Choice<ItemData::Type>("type", {{"Food", Food}, {"Book", Book}, {"Luxury", Luxury}});
  data.price = row.Positive("price");
  data.description = row.Key("description");
  data.icon = row.Picture("icon");
  // A luxury may have no effect at all: 0 and 99.5 pass, while 100 is refused. Food and books need
  // an effect above zero.
  if (data.type == Luxury) {
    data.effectAmount = row.Number("effectAmount", 0);
    row.Require(data.effectAmount >= 0 && data.effectAmount < 100,
                "\"effectAmount\" is a percentage below 100");
  } else {
    data.effectAmount = row.Positive("effectAmount");
  }
  if (data.type == Book) {
    using enum ItemData::SkillType;
    data.skillType = row.Choice<ItemData::SkillType>(
        "skillType", {{"Intelligence", Intelligence}, {"Charisma", Charisma}});
    data.completeProgress = row.Integer("completeProgress");
    row.Require(data.completeProgress > 0, "\"completeProgress\" must be above zero");
  }
  return item;
}

// The store finds an item's row by its place in the order of prices.
void RequirePricedByType(const Row& row, const Item& item, const std::vector<Item>& items) {
  // Only items whose type comes later in the enum are compared by price, so prices within one type
  // are free and an item passes against itself. If one type precedes another, an item of the first
  // at 50 and one of the second at 60 pass, but 50 and 50 fail. Reordering the enum changes which
  // tables are valid.
  for (const Item& other : items) {
    row.Require(other.data.type <= item.data.type || item.data.price < other.data.price,
                "a " + item.data.TypeName() + " must be cheaper than \"" + other.label + "\"");
  }
}

Furniture ReadPiece(const Row& row) {
  Furniture piece;
  piece.furnitureName = row.String("furnitureName");
  piece.furnitureNameLocKey = row.Key("furnitureNameLocKey");
  // Records whether the row states a size at all, so a stated 1 differs from an omitted one,
  // although sizeMult is 1 in both cases.
  piece.multiplySize = row.Has("sizeMult");
  piece.sizeMult = row.Float("sizeMult", 1);
  piece.yPosOffset = row.Float("yPosOffset", 0);
  Orvia::FurnitureData& data = piece.data;
  data.baseCost = row.Positive("baseCost");
  data.multiplier = row.Positive("multiplier");
  data.spaceRequirement = row.Float("spaceRequirement");
  data.icon = row.Picture("icon");
  data.graphics = row.Pictures("graphics");
  data.isEquipment = row.Flag("isEquipment");
  data.isLuxury = row.Flag("isLuxury");
  data.isComputer = row.Flag("isComputer");
  data.description = row.Key("description");
  // The current level starts out equal to the base level, and both are -1 when the row gives none.
  piece.level = data.baseLevel = row.Integer("baseLevel", -1);
  row.Require(data.spaceRequirement > 0 && piece.sizeMult > 0, "its size must be above zero");
  row.Require(!data.graphics.empty(), "\"graphics\" is empty");
  row.Require(data.baseLevel >= -1, "\"baseLevel\" cannot be below -1");
  // This asks the finished piece, so it has to come after the level and the data are filled in.
  row.Require(piece.IsOwned() || !IsFixture(piece), "a new life must own it");
  return piece;
}

}  // namespace

std::vector<Item> ReadItems(const Row& table) {
  const std::vector<Row> rows = table.NamedRows("items", "label");
  std::vector<Item> items;
  items.reserve(rows.size());
  for (const Row& row : rows) items.push_back(ReadItem(row));
  // Runs only after the loop above, because each item is compared with the whole list. Rows and
  // items share their indices, which lets an error be reported on the row at fault.
  for (std::size_t i = 0; i < rows.size(); ++i) RequirePricedByType(rows.at(i), items.at(i), items);
  // The copy into a std::string is needed for joining the message below, which a plain character
  // pointer would not allow.
  for (const std::string name : kRequiredFoods) {
    const auto food = std::ranges::find(items, name, &Item::label);
    // Finding the name is not enough: a book called "Pizza" would fail here. The end is tested
    // first, so the iterator is not dereferenced when nothing was found.
    table.Require(food != items.end() && food->data.type == Food, "the food \"" + name + "\" is missing");
  }
  return items;
}

Orvia::House ReadHouse(const Row& table) {
  return {.multiplier = table.Positive("multiplier"), .baseCost = table.Positive("baseCost")};
}

std::vector<Furniture> ReadFurniture(const Row& table) {
  std::vector<Furniture> furniture;
  for (const Row& row : table.NamedRows("furniture", "furnitureName")) furniture.push_back(ReadPiece(row));
  for (const std::string name : kRequiredFurniture) {
    table.Require(std::ranges::find(furniture, name, &Furniture::furnitureName) != furniture.end(),
                  "the piece \"" + name + "\" is missing");
  }
  return furniture;
}
