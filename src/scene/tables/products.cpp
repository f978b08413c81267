/*
 * Reads the products on offer and compares them with the game's own list of products in both
 * directions. Each row is read by ReadProduct and then checked by CheckAgainstGrant against the
 * product with the same id. Once all rows are in, ReadProducts checks that no product of the
 * game's list was left out.
 */
#include "scene/tables/products.h"

#include <algorithm>

#include "monetization/products.h"
#include "scene/content.h"

namespace {

using Orvia::IAPData;

// Copies the fields and applies defaults without judging whether they fit together;
// CheckAgainstGrant does that next.
IAPData ReadProduct(const Row& row) {
  using enum IAPData::Type;
  IAPData data;
  data.productID = row.String("productID");
  data.appleProductID = row.String("appleProductID");
  data.type = row.Choice<IAPData::Type>("type", {{"Cash", Cash},
                                                 {"Mult", Mult},
                                                 {"Other", Other},
                                                 {"RecurringCash", RecurringCash},
                                                 {"PiggyBank", PiggyBank},
                                                 {"StarterPack", StarterPack},
                                                 {"ThirtyPack", ThirtyPack},
                                                 {"HundredPack", HundredPack},
                                                 {"Gems", Gems}});
  data.productTier = row.Integer("productTier", 0);
  data.productCashAmount = row.Number("productCashAmount", 0);
  data.gemsAmount = row.Integer("gemsAmount", 0);
  data.bonusGemsAmount = row.Integer("bonusGemsAmount", 0);
  data.multiplyReward = row.Flag("multiplyReward");
  data.useSpecificCashAmount = row.Flag("useSpecificCashAmount");
  // Only products of this kind need a name and description in the table. For the rest the fields
  // stay at their defaults, and the row's own values, if any, are not read.
  if (data.type == Other && !data.useSpecificCashAmount) {
    data.displayName = row.Key("displayName");
    data.description = row.Key("description");
  }
  data.icon = row.Picture("icon");
  data.banner = row.Flag("banner");
  // The text is required only when there is a banner to show it on.
  if (data.banner) data.bannerText = row.Key("bannerText");
  data.action = row.Actions("action");
  data.singlePurchase = row.Flag("singlePurchase");
  data.doublePurchase = row.Flag("doublePurchase");
  data.intrinsicValue = row.Integer("intrinsicValue", 0);
  data.priority = row.Integer("priority", 0);
  data.removesAds = row.Flag("removesAds");
  data.unlisted = row.Flag("unlisted");
  data.requiresGemsUpdate = row.Flag("requiresGemsUpdate");
  return data;
}

// A row must not promise what its purchase does not grant.
void CheckAgainstGrant(const Row& row, const IAPData& data) {
  const Product* product = Product::Find(data.productID);
  // The product is dereferenced further down, which relies on Fail not returning.
  if (product == nullptr) row.Fail("the game sells no product of this id");
  row.Require(!data.action.actions.empty(), "\"action\" must buy the product");

  const bool tiered = product->kind == Product::Kind::CashTier || product->kind == Product::Kind::Multiplier;
  // Looks the product up a second time, by kind and tier, and expects the same object. A row with
  // the id of the second tier but a "productTier" of 3 would find another product or none, and is
  // refused. For other kinds the tier is not checked.
  row.Require(!tiered || Product::Find(product->kind, data.productTier) == product,
              "\"productTier\" must be the product's own");
  row.Require(tiered || !data.doublePurchase, "only cash tiers and multipliers can be doubled");
  // With 500 gems and a bonus of 50 the product must grant exactly 550. The sum is converted to be
  // compared with the amount, and an int fits a double without rounding, so plain equality works.
  row.Require(product->kind != Product::Kind::Gems ||
                  static_cast<double>(data.gemsAmount + data.bonusGemsAmount) == product->amount,
              "the gems and their bonus must add up to what the product grants");
}

}  // namespace

std::vector<IAPData> ReadProducts(Content& content) {
  const Row table = content.Load("products.json");
  std::vector<IAPData> products;
  for (const Row& row : table.NamedRows("products", "productID")) {
    products.push_back(ReadProduct(row));
    // Follows each row directly, so an error names the row that caused it.
    CheckAgainstGrant(row, products.back());
  }
  // The other direction: a product added to the game without a row in the table is reported at
  // loading.
  for (const Product& product : Product::All()) {
    table.Require(std::ranges::count(products, product.id, &IAPData::productID) > 0,
                  "the product \"" + std::string(product.id) + "\" is missing");
  }
  return products;
}
