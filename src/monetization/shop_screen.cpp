// UIHandler: the shop's list of products.
#include <algorithm>

#include "core/master.h"
#include "monetization/iap_entry.h"
#include "monetization/products.h"
#include "monetization/purchaser.h"
#include "ui/list_rows.h"
#include "ui/ui_handler.h"

namespace {

// The tabs, or the title, scroll with the list.
constexpr float kHeadHeight = 220;
constexpr float kRowHeight = 300;
// From one row's centre to the next; less the row's height, this leaves a gap of 20.
constexpr float kRowPitch = 320;

// The price labels of the tiers' rows. Each is empty while its row is not listed.
struct PriceLabel {
  // A pointer to the member rather than to a label, so one constant table serves both the filling
  // and the refreshing of prices.
  Handle<Text> UIHandler::*label;
  const char* productID;
};

constexpr PriceLabel kPriceLabels[] = {
    {&UIHandler::cashTier1PriceText, Purchaser::kProductIDConsumableCashTierOne},
    {&UIHandler::cashTier2PriceText, Purchaser::kProductIDConsumableCashTierTwo},
    {&UIHandler::cashTier3PriceText, Purchaser::kProductIDConsumableCashTierThree},
    {&UIHandler::cashTier4PriceText, Purchaser::kProductIDConsumableCashTierFour},
    {&UIHandler::multTier1PriceText, Purchaser::kProductIDConsumableMultiplierOne},
    {&UIHandler::multTier2PriceText, Purchaser::kProductIDConsumableMultiplierTwo},
    {&UIHandler::multTier3PriceText, Purchaser::kProductIDConsumableMultiplierThree},
    {&UIHandler::multTier4PriceText, Purchaser::kProductIDConsumableMultiplierFour},
};

// A product that can be bought repeatedly never sells out, whatever its count.
bool IsSoldOut(const Orvia::IAPData& product) { return product.singlePurchase && product.purchaseCount > 0; }

// A product shows on one tab only, gems or packs. The business offer has a further condition of
// its own, which is asked only once the others are met.
bool IsListed(const Orvia::IAPData& product, bool gemsTab) {
  if (IsSoldOut(product) || product.unlisted) return false;
  if ((product.type == Orvia::IAPData::Type::Gems) != gemsTab) return false;
  if (product.requiresGemsUpdate && !Master::GemsUpdate) return false;
  return product.productID != Purchaser::kProductIDConsumableCashBusinessOffer || HasEarnedTheBusinessOffer();
}

// Higher priority first, then lower value: priority 5 with value 10, priority 5 with value 3 and
// priority 2 with value 1 come out as 3, 10, 1.
bool ComesFirst(const Orvia::IAPData& left, const Orvia::IAPData& right) {
  if (left.priority != right.priority) return left.priority > right.priority;
  return left.intrinsicValue < right.intrinsicValue;
}

}  // namespace

void UIHandler::RefreshIAPEntries(bool gems) {
  if (!master) return;
  // Asking for gems while GemsUpdate is off falls back to the packs tab.
  const bool gemsTab = gems && Master::GemsUpdate;
  DestroyRows(iapEntries);
  // These maps refer to the rows just destroyed, so they are emptied along with them.
  iapEntryDict.clear();
  appleIAPEntryDict.clear();

  const std::vector<Orvia::IAPData> products = GetSortedAndTrimmedIAPList(master->IAPs, gemsTab);
  // Three products give 220 + 3 * 320 = 1180. The first row is centred at 370 and the second at
  // 690, negated below because positions grow upwards.
  iapContent->SetHeight(kHeadHeight + kRowPitch * static_cast<float>(products.size()));
  float center = kHeadHeight + kRowHeight / 2;
  for (const Orvia::IAPData& product : products) {
    IAPEntry& row = Instantiate(*iapEntryPrefab, *iapContent, product.productID);
    row.rectTransform->SetHeight(kRowHeight);
    row.rectTransform->SetAnchoredPosition({row.rectTransform->AnchoredPosition().x, -center});
    row.SetUp(&product);
    iapEntries.emplace_back(row);
    // Should two products share an ID, the first row keeps the entry.
    iapEntryDict.try_emplace(product.productID, row);
    appleIAPEntryDict.try_emplace(product.appleProductID, row);
    center += kRowPitch;
  }
  // Runs after the rows exist. A tier that is not listed gets an empty handle, which also drops
  // any label left from the previous list.
  for (const PriceLabel& price : kPriceLabels) {
    const IAPEntry* row = GetIAPEntry(price.productID);
    this->*price.label = row == nullptr ? Handle<Text>() : row->priceText;
  }
  iapShopPacksButtonHighlight->SetActive(!gemsTab);
  iapShopGemsButtonHighlight->SetActive(gemsTab);
}

void UIHandler::SwitchIAPShopCategory(bool gems) { RefreshIAPEntries(gems); }

std::vector<Orvia::IAPData> UIHandler::GetSortedAndTrimmedIAPList(const std::vector<Orvia::IAPData>& products,
                                                                  bool gems) {
  std::vector<Orvia::IAPData> listed;
  for (const Orvia::IAPData& product : products) {
    if (IsListed(product, gems)) listed.push_back(product);
  }
  // Stable, so products that tie on both counts keep the order of the given list.
  std::ranges::stable_sort(listed, ComesFirst);
  return listed;
}

IAPEntry* UIHandler::GetIAPEntry(const std::string& productID) const {
  const auto row = iapEntryDict.find(productID);
  return row == iapEntryDict.end() ? nullptr : row->second.Get();
}

// Counts across both tabs and includes unlisted products, so it can exceed the number of rows
// shown.
int UIHandler::GetIAPCount() const {
  return static_cast<int>(std::ranges::count_if(master->IAPs, std::not_fn(IsSoldOut)));
}

// Until the store knows a product, its label reads "-"; calling this again afterwards puts the
// real price in.
void UIHandler::UpdateIAPPriceTexts() {
  for (const PriceLabel& price : kPriceLabels) {
    if (const Handle<Text>& label = this->*price.label)
      label->SetText(Purchaser::GetPriceStringForProduct(price.productID));
  }
}
