/*
 * Keeps the table of everything the store sells and works out what a product is worth in cash.
 * Lookups go by id, or by kind and tier, and return pointers into the table, which lives as long
 * as the program. Cash decides by kind whether an amount is scaled by earnings, only multiplied,
 * read from the piggy bank or taken as it stands.
 */
#include "monetization/products.h"

#include <algorithm>

#include "core/master.h"
#include "core/rounding.h"
#include "monetization/purchaser.h"

namespace {

using enum Product::Kind;

// Each time the player earns this much, store cash grows by its base amount.
constexpr double kEarningsPerStep = 12'500;

// Names the flag in the rows below. A row that leaves it out removes the ads when bought.
constexpr bool kKeepsAds = true;

// The order of rows within one kind defines their tiers, so moving a row changes which product a
// tier buys. A new row of a kind belongs after the existing ones of that kind if their tiers are
// to stay the same.
constexpr Product kProducts[] = {
    {Purchaser::kProductIDConsumableCashTierOne, CashTier, Master::tier1BaseCash, kKeepsAds},
    {Purchaser::kProductIDConsumableCashTierTwo, CashTier, Master::tier2BaseCash},
    {Purchaser::kProductIDConsumableCashTierThree, CashTier, Master::tier3BaseCash},
    {Purchaser::kProductIDConsumableCashTierFour, CashTier, Master::tier4BaseCash},
    {Purchaser::kProductIDConsumableMultiplierOne, Multiplier, 1, kKeepsAds},
    {Purchaser::kProductIDConsumableMultiplierTwo, Multiplier, 2},
    {Purchaser::kProductIDConsumableMultiplierThree, Multiplier, 5},
    {Purchaser::kProductIDConsumableMultiplierFour, Multiplier, 10},
    {Purchaser::kProductIDConsumableCashBusinessOffer, BusinessCash, kBusinessOfferCash, kKeepsAds},
    {Purchaser::kProductIDConsumableCashEveryDay, DailyCash, Master::tier3BaseCash},
    {Purchaser::kProductIDConsumablePiggyBank, PiggyBank},
    {Purchaser::kProductIDConsumableHappyPill, HappyPill},
    {Purchaser::kProductIDConsumableStarterPack, StarterPack, Master::tier1BaseCash},
    {Purchaser::kProductIDConsumableThirtyDollar, ThirtyPack, kThirtyPackCash},
    {Purchaser::kProductIDConsumableHundredDollar, HundredPack, kHundredPackCash},
    {Purchaser::kProductIDNonConsumableRemoveAdsAndGates, NoAds, Master::tier3BaseCash},
    {Purchaser::kProductIDGemsOne, Gems, 165},
    {Purchaser::kProductIDGemsTwo, Gems, 300},
    {Purchaser::kProductIDGemsThree, Gems, 500},
    {Purchaser::kProductIDGemsFour, Gems, 650},
    {Purchaser::kProductIDGemsFive, Gems, 1350},
};

}  // namespace

std::span<const Product> Product::All() { return kProducts; }

const Product* Product::Find(std::string_view id) {
  const Product* product = std::ranges::find(kProducts, id, &Product::id);
  return product == std::end(kProducts) ? nullptr : product;
}

// Counts the rows of the kind until the tier is reached: Multiplier with tier 3 passes 1 and 2 and
// returns the row with amount 5. The count is 1 at the first match, so a tier of 0 or below finds
// nothing.
const Product* Product::Find(Kind kind, int tier) {
  int reached = 0;
  for (const Product& product : kProducts) {
    if (product.kind == kind && ++reached == tier) return &product;
  }
  return nullptr;
}

double Product::Cash(const Master& master) const {
  switch (kind) {
    case CashTier:
    case DailyCash:
    case StarterPack:
    case NoAds:
      return ScaledStoreCash(master, amount);
    case BusinessCash:
      return master.Multiply(amount);
    case PiggyBank:
      return master.GetPiggyBankAmount();
    case ThirtyPack:
    case HundredPack:
      return amount;
    // Multipliers, the happy pill and gems pay no cash. Their amount, where they have one, is not
    // money.
    default:
      return 0;
  }
}

// Cash bought in the store is taken out of the earnings, so a purchase does not make the next one
// larger. With 25,000 earned and a base of 1,000 this gives (2 + 1) * 1,000 = 3,000 before the
// multiplier. Growth is gradual: 6,250 earned already gives one and a half times the base.
double ScaledStoreCash(const Master& master, double base) {
  const double earned = master.lifetimeCash - master.cashStorePurchasesTotal;
  return Saturated(master.Multiply(Saturated((earned / kEarningsPerStep + 1) * base)));
}

// A ratio of exactly 1 is enough.
bool HasEarnedTheBusinessOffer() {
  return Master::GetAdjustedLifetimeCash() / Master::GetMoneyForLevel(Master::BusinessGateLevel) >= 1;
}
