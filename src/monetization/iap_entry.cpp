/*
 * Fills one shop row from a product record. SetUp sends gem products to one layout and everything
 * else to another, then sets the price, the banners and the click action that both layouts share.
 * For the second layout, TextsOf chooses a name and a description by product type and takes the
 * cash amounts from Master when the row is set up. A row therefore shows the amounts of that
 * moment and must be set up again to follow later earnings.
 */
#include "monetization/iap_entry.h"

#include "core/formatting.h"
#include "core/localization.h"
#include "core/master.h"
#include "monetization/products.h"
#include "monetization/purchaser.h"

namespace {

using Orvia::IAPData;

struct RowTexts {
  std::string name;
  std::string description;
};

RowTexts CashTexts(double cash) {
  return {MoneyText(cash), LocalizationUtils::GetWithMoney("IAP_ENTRY_CASH_DESC", cash)};
}

// The rise is the product's amount times the factor: tier 3 has the amount 5, so a double purchase
// reads 10. A tier without a product counts as 1, which leaves the factor alone as the number
// shown.
RowTexts MultiplierTexts(int tier, double factor) {
  const Product* product = Product::Find(Product::Kind::Multiplier, tier);
  const std::string rise = Culture::Current().Grouped(factor * (product == nullptr ? 1 : product->amount));
  return {LocalizationUtils::GetWithParams("IAP_ENTRY_MULT_TITLE", {{"+", "+"}, {"number", rise}}),
          LocalizationUtils::GetWithNumber("IAP_ENTRY_MULT_DESC", rise)};
}

// The title sums the whole plan, while the description gives its two parts. With a first payment
// of 1,000 and a daily payout of 100, the title reads 1,000 + 29 * 100 = 3,900, followed by the
// star.
RowTexts DailyCashTexts(double first) {
  const double daily = Orvia::CashStimulus(first, kDailyCashDays, {}).GetPayOutAmount();
  return {MoneyText(first + daily * kDailyCashDays) + "*",
          LocalizationUtils::GetWithParams("IAP_ENTRY_DAILY_CASH_DESC",
                                           {{"$", Master::InGameCurrencySymbol},
                                            {"number1", DoubleExtensions::MakeString(first)},
                                            {"number2", DoubleExtensions::MakeString(daily)}})};
}

RowTexts PackTexts(const std::string& titleKey, const std::string& descriptionKey, double cash) {
  return {LocalizationUtils::Get(titleKey), LocalizationUtils::GetWithMoney(descriptionKey, cash)};
}

// The doubling factor reaches only the Cash and Mult cases. The other cases quote their amount
// undoubled, even when the record is marked as a double purchase.
RowTexts TextsOf(const IAPData& product, const Master& master) {
  const double factor = product.doublePurchase ? 2 : 1;
  switch (product.type) {
    case IAPData::Type::Cash:
      return CashTexts(master.GetCurrentPurchaseCashAmount(product.productTier) * factor);
    case IAPData::Type::Mult:
      return MultiplierTexts(product.productTier, factor);
    case IAPData::Type::RecurringCash:
      return DailyCashTexts(master.GetCurrentPurchaseCashAmount(product.productTier));
    case IAPData::Type::PiggyBank:
      return PackTexts("IAP_ENTRY_PIGGY_BANK_TITLE", "IAP_ENTRY_PIGGY_BANK_DESC",
                       master.GetPiggyBankAmount());
    case IAPData::Type::StarterPack:
      return PackTexts("IAP_ENTRY_STARTER_PACK_TITLE", "IAP_ENTRY_STARTER_PACK_DESC",
                       ScaledStoreCash(master, Master::tier1BaseCash));
    case IAPData::Type::ThirtyPack:
      return PackTexts("IAP_ENTRY_BUNDLE_TITLE", "IAP_ENTRY_BUNDLE_DESC", kThirtyPackCash);
    case IAPData::Type::HundredPack:
      return PackTexts("IAP_ENTRY_VIP_PACK_TITLE", "IAP_ENTRY_VIP_PACK_DESC", kHundredPackCash);
    // Types without a case of their own are described by the record itself: a specific cash amount
    // comes first, and the record's own name and description are the last resort.
    default:
      break;
  }
  if (product.useSpecificCashAmount) {
    return CashTexts(product.multiplyReward ? master.Multiply(product.productCashAmount)
                                            : product.productCashAmount);
  }
  return {LocalizationUtils::Get(product.displayName), LocalizationUtils::Get(product.description)};
}

}  // namespace

std::string IAPEntry::doubleValueText() { return LocalizationUtils::Get("IAP_ENTRY_DOUBLE_VALUE"); }

void IAPEntry::SetUp(const IAPData* iapData) {
  // Without a record or a Master the row keeps whatever it showed before.
  if (iapData == nullptr || !Master::instance) return;
  if (iapData->type == IAPData::Type::Gems) {
    ShowGems(*iapData);
  } else {
    ShowPack(*iapData);
  }
  priceText->SetText(Purchaser::GetPriceStringForProduct(iapData->productID));
  dealBanner->SetActive(iapData->banner);
  // The text is looked up only for a banner that shows. A hidden banner keeps its earlier text.
  if (iapData->banner) bannerText->SetText(LocalizationUtils::Get(iapData->bannerText));
  noAdsBanner->SetActive(iapData->removesAds);
  // Setting up a row again would otherwise leave the earlier action subscribed too, and one click
  // would run both.
  iapButton->onClick.Clear();
  // The handler captures the action itself and not the record's pointer, so a later click does not
  // need the record to be still there.
  iapButton->onClick.Subscribe([action = iapData->action] { action.Invoke(); });
}

void IAPEntry::ShowPack(const IAPData& iapData) {
  RowTexts texts = TextsOf(iapData, *Master::instance);
  nameText->SetText(std::move(texts.name));
  descriptionText->SetText(std::move(texts.description));
  iapIcon->SetSprite(iapData.icon);
  upperBanner->SetActive(iapData.doublePurchase);
  upperBannerText->SetText(doubleValueText());
  // An empty piggy bank has nothing to pay out, so its button is disabled. For other types the
  // button's state is left alone.
  if (iapData.type == IAPData::Type::PiggyBank) {
    iapButton->SetInteractable(Master::instance->GetPiggyBankAmount() > 0);
  }
}

// Name and description give way to one line beside the gems icon. With 500 gems and a bonus of 50
// it reads "500 +50" and the localized bonus word, the part from the plus sign on at 75% size. A
// bonus of zero is still written out.
void IAPEntry::ShowGems(const IAPData& iapData) {
  const auto count = [](std::int64_t gems) { return Culture::Current().Grouped(static_cast<double>(gems)); };
  nameText->node().Hide();
  descriptionText->node().Hide();
  mainIAPIconBG->Hide();
  upperBanner->Hide();
  gemsIcon->node().Show();
  gemsIcon->SetSprite(iapData.icon);
  gemsText->node().Show();
  gemsText->SetText(count(iapData.gemsAmount) + " <size=75%>+" + count(iapData.bonusGemsAmount) + " " +
                    LocalizationUtils::Get("IAP_GEMS_BONUS") + "</size>");
}

// Covers every handle that the class declares. A handle added to the class must be added here as
// well, or the relinker will not see it.
void IAPEntry::Relink(const Relinker& relink) {
  relink(rectTransform, nameText, priceText, descriptionText, bannerText, upperBannerText, gemsText,
         dealBanner, upperBanner, noAdsBanner, mainIAPIconBG, iapIcon, gemsIcon, iapButton);
}
