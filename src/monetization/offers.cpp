// Master: the five offers that pop up at their moments, and the way to the gems shop.
#include "core/formatting.h"
#include "core/localization.h"
#include "core/master.h"
#include "core/save/loading.h"
#include "minigames/cooking/cooking_game_manager.h"
#include "monetization/products.h"
#include "monetization/purchase_dialog.h"
#include "monetization/purchaser.h"
#include "services/delta_dna_handler.h"
#include "ui/choose_box.h"
#include "ui/menu.h"
#include "ui/tutorial/tutorial_controller.h"
#include "ui/ui_handler.h"

namespace {

// The value read back for an offer whose session key has not been stored yet.
constexpr int kNeverShown = -1;
// The sessions after its own for which an offer stays away.
constexpr int kQuietSessions = 3;

// Ties a product to the setting that remembers its last showing, so that the checks below can
// share their helpers. Two offers with the same key would silence each other.
struct Offer {
  const char* productID;
  // Holds the session in which the offer was last shown.
  const char* sessionKey;
};

constexpr Offer kRemoveAds{Purchaser::kProductIDNonConsumableRemoveAdsAndGates, "SHOWED_ADS_OFFER_SESSION"};
constexpr Offer kBusiness{Purchaser::kProductIDConsumableCashBusinessOffer, "SHOWED_BUSINESS_OFFER_SESSION"};
constexpr Offer kStarterPack{Purchaser::kProductIDConsumableStarterPack, "SHOWED_STARTER_PACK_OFFER_SESSION"};
constexpr Offer kThirtyPack{Purchaser::kProductIDConsumableThirtyDollar, "SHOWED_THIRTY_PACK_SESSION"};
constexpr Offer kHundredPack{Purchaser::kProductIDConsumableHundredDollar, "SHOWED_HUNDRED_PACK_SESSION"};

// The gate common to all five offers: there must be a purchaser to buy from, and no tutorial flow
// may be running.
bool MayOffer(const Master& master) { return master.purchaser && !TutorialController::InFlow; }

// The limit is given in minutes but the play time is counted in seconds, so 10 minutes are reached
// at exactly 600 seconds.
bool HasPlayed(float minutes) { return static_cast<float>(*Master::TotalSeconds) >= minutes * 60; }

bool WasNeverShown(const Offer& offer) {
  return Settings::GetInt(offer.sessionKey, kNeverShown) == kNeverShown;
}

// An offer shown in session 10 stays away in sessions 11 to 13 and is due again in session 14, as
// 14 - 10 = 4 is more than 3. The absolute difference also lets an offer return when the session
// count has fallen well below the stored one. An offer that was never shown is due at once.
bool IsDue(const Offer& offer) {
  const std::int64_t session = Settings::GetInt(SaveManager::kSessionsKey);
  return WasNeverShown(offer) || std::abs(session - Settings::GetInt(offer.sessionKey)) > kQuietSessions;
}

// A product without a record counts as not bought.
bool WasBought(const Master& master, const Offer& offer) {
  const Orvia::IAPData* record = master.GetIAP(offer.productID);
  return record != nullptr && record->purchaseCount != 0;
}

// The cash arrives as finished text, because the callers format it in different ways. The price is
// asked for on each call, for the product of the offer.
std::string OfferText(const Offer& offer, const std::string& key, const std::string& cash) {
  return LocalizationUtils::GetWithParams(key,
                                          {{"$", Master::InGameCurrencySymbol},
                                           {"number", cash},
                                           {"price", Purchaser::GetPriceStringForProduct(offer.productID)}});
}

// Leaves onDecline unset, so declining simply closes the dialog unless the caller adds a second
// step.
PurchaseDialog DialogOf(const Offer& offer, std::string title, std::string text, Sprite icon) {
  return {.productID = offer.productID,
          .title = std::move(title),
          .text = std::move(text),
          .icon = std::move(icon),
          .showBlocker = true};
}

// Builds both the first dialog and the one that follows a refusal. The amount is worked out on
// each call, so the second dialog quotes the multiplier as it is by then.
PurchaseDialog BusinessDialog(const Master& master, std::string title, const std::string& textKey) {
  const std::string cash = Culture::Current().Grouped(master.Multiply(kBusinessOfferCash));
  return DialogOf(kBusiness, std::move(title), OfferText(kBusiness, textKey, cash),
                  master.ui->chooseBox->businessSprite);
}

// The two dialogs of this offer differ in title and opening line, and share the paragraph on the
// contents below the blank line.
PurchaseDialog StarterPackDialog(const Master& master, std::string title, const std::string& openingKey) {
  const std::string cash = Culture::Current().Grouped(master.GetCurrentPurchaseCashAmount(1));
  const std::string contents = OfferText(kStarterPack, "STARTER_PACK_POPUP_MSG_CONT", cash);
  return DialogOf(kStarterPack, std::move(title), LocalizationUtils::Get(openingKey) + "\n\n" + contents,
                  master.ui->chooseBox->starterPackSprite);
}

// Closing the dialog takes the dim layer away again.
void Present(Master& master, const Offer& offer, const PurchaseDialog& dialog) {
  // Without a tutorial controller the offer still appears, only without the dim layer.
  if (TutorialController::instance) TutorialController::instance->ToggleGrayer(true);
  dialog.Show(master);
  // This is the value that IsDue and WasNeverShown read. Without it the offer would count as never
  // shown and could come up at every check.
  Settings::SetInt(offer.sessionKey, Settings::GetInt(SaveManager::kSessionsKey));
  DeltaDNAHandler::LogEvent(EventInfo{"store_view",
                                      {{"player_level", Master::PlayerLevel()},
                                       {"store_type", "pop_up"},
                                       {"store_prior_location", "unknown"},
                                       {"store_sku", offer.productID}}});
}

// The big packs have fixed amounts, so the cash is passed in and shown without scaling.
void PresentBigPack(Master& master, const Offer& offer, const char* title, const char* textKey, double cash) {
  const std::string text = OfferText(offer, textKey, DoubleExtensions::MakeString(cash));
  Present(master, offer, DialogOf(offer, title, text, master.ui->chooseBox->starterPackSprite));
}

}  // namespace

void Master::CheckRemoveAdsAndGatesPopUp() {
  // AdsRemoved takes the place that WasBought has in other offers: once the ads are gone, by
  // whatever route, this offer has no more to say.
  if (!MayOffer(*this) || AdsRemoved() || !HasPlayed(removeAdsOfferMinutes) || !IsDue(kRemoveAds)) return;
  const std::string amount = DoubleExtensions::MakeString(ScaledStoreCash(*this, tier3BaseCash));
  const std::string text = OfferText(kRemoveAds, "SPECIAL_OFFER_POPUP_BODY", amount);
  Present(*this, kRemoveAds,
          DialogOf(kRemoveAds, "SPECIAL_OFFER_POPUP_TITLE", text, ui->chooseBox->removeAdsSprite));
}

void Master::CheckBusinessIAPPopup() {
  // The player must have earned the business level's money and not yet bought this offer. The next
  // line adds the play time, a free choice box and the quiet sessions.
  if (!MayOffer(*this) || !HasEarnedTheBusinessOffer() || WasBought(*this, kBusiness)) return;
  if (!HasPlayed(businessOfferMinutes) || ui->chooseBox->IsOpen() || !IsDue(kBusiness)) return;
  PurchaseDialog dialog = BusinessDialog(*this, "BUSINESS_POPUP_TITLE", "BUSINESS_POPUP_BODY");
  // A refusal leads to a second dialog instead of closing the first. That one is shown directly
  // and not through Present, so one showing stores its session and logs its event only once. It
  // has no onDecline, so a second refusal ends the offer.
  dialog.onDecline = [this] {
    BusinessDialog(*this, "BUSINESS_POPUP_2_TITLE", "BUSINESS_POPUP_2_BODY").Show(*this);
  };
  Present(*this, kBusiness, dialog);
}

// Unlike the business offer, this one asks for no play time and no earnings. It can therefore
// appear as soon as the tutorial is over and the choose box is free.
void Master::CheckStarterPackIAPPopup() {
  if (!MayOffer(*this) || WasBought(*this, kStarterPack) || ui->chooseBox->IsOpen() || !IsDue(kStarterPack))
    return;
  PurchaseDialog dialog = StarterPackDialog(*this, "STARTER_PACK_POPUP_TITLE", "STARTER_PACK_POPUP_MSG");
  dialog.onDecline = [this] {
    StarterPackDialog(*this, "STARTER_PACK_POPUP_TITLE_2", "STARTER_PACK_POPUP_MSG_2").Show(*this);
  };
  Present(*this, kStarterPack, dialog);
}

void Master::CheckThirtyDollarPackPopUp() {
  // Asks for at least one earlier purchase. WasNeverShown stands here instead of IsDue, so the
  // pack is offered a single time and does not return after the quiet sessions.
  if (!MayOffer(*this) || GetTotalPurchases() < 1 || !WasNeverShown(kThirtyPack)) return;
  PresentBigPack(*this, kThirtyPack, "HUGE_DEAL_POPUP_TITLE", "HUGE_DEAL_POPUP_BODY", kThirtyPackCash);
}

void Master::CheckHundredDollarPackPopUp() {
  // Follows the same single showing, but only from the second purchase on.
  if (!MayOffer(*this) || GetTotalPurchases() < 2 || !WasNeverShown(kHundredPack)) return;
  PresentBigPack(*this, kHundredPack, "EXCLUSIVE_DEAL_POPUP_TITLE", "EXCLUSIVE_DEAL_POPUP_BODY",
                 kHundredPackCash);
}

void Master::OutOfGemsPopup() {
  if (!GemsUpdate) return;
  // The store menu is opened and refreshed before the choice box closes. A running cooking game is
  // closed last, so that the player ends up in the shop.
  const auto openGemsShop = [this] {
    ui->OpenMenu(*ui->iapStoreMenu);
    ui->RefreshIAPEntries(true);
    ui->chooseBox->Close();
    if (CookingGameManager::instance) CookingGameManager::instance->Close();
  };
  ui->Choice("GEMS_OUT_POPUP_TITLE", "GEMS_OUT_POPUP_DESC", {{"GEMS_OUT_POPUP_BUTTON", openGemsShop}},
             {.iconSprite = ui->chooseBox->gemsSprite});
  // The only button of the choice leads to the shop, so the close button is the way to leave
  // without going there.
  ui->chooseBox->ShowCloseButton();
}
