// UIHandler: the two dialogs that offer a rewarded ad of their own accord.
#include "core/localization.h"
#include "core/master.h"
#include "ui/choose_box.h"
#include "ui/ui_handler.h"

namespace {

// Both the price printed on the button and the sum charged, so the two always agree.
constexpr int kRefillGems = 5;

void WarnOfRefillCap(UIHandler& ui) {
  const std::string cap = Culture::Current().Grouped(Master::RefillCap);
  ui.PromptBoxWithAction("REFILL_POPUP_TITLE",
                         LocalizationUtils::GetWithNumber("REFILL_POPUP_WARNING_MSG", cap),
                         "PRESTIGE_POPUP_BUTTON", [&ui] { ui.CloseWarning(); });
}

// The action runs after this function has returned, so it keeps a reference to `ui`, which must
// outlive the dialog. The refill is given and the box closed only once AddGems has accepted the
// charge of 5 gems.
DialogButton RefillForGemsButton(UIHandler& ui) {
  return {"<size=120%>" + Master::GemsTMPSpriteBlack + "</size>" + std::to_string(kRefillGems), [&ui] {
            // A refusal puts its own dialog in this one's place.
            if (!ui.master->AddGems(-kRefillGems, false, false, "refill_rv_skip", "")) return;
            ui.master->ReplenishAllStats();
            ui.chooseBox->Close();
          }};
}

}  // namespace

void UIHandler::ClickAdsButton() {
  Choice("CASH_BOOST_POPUP_TITLE", "CASH_BOOST_POPUP_BODY",
         {ClosingButton(VideoLabel("CASH_BOOST_POPUP_LB"), [this] { master->ShowCashBoostRV(); }),
          CloseButton("CASH_BOOST_POPUP_RB")});
  chooseBox->StyleAsRewardedVideo();
}

void UIHandler::ClickAdsButtonReplenish() {
  // An open box is left alone, so this offer cannot replace a dialog that the player is still
  // answering.
  if (!Master::RefillButtonUpdate || chooseBox->IsOpen()) return;
  // Tested before the offer is built, so at the cap neither the video nor the gems can buy a
  // refill.
  if (master->timesRefillWatched == Master::RefillCap) return WarnOfRefillCap(*this);

  const auto offer = [this](const std::string& watchKey, const DialogButton& other) {
    Choice("REFILL_POPUP_TITLE", "REFILL_POPUP_BODY",
           {ClosingButton(VideoLabel(watchKey), [this] { master->ShowReplenishRV(); }), other},
           {.iconSprite = chooseBox->refillSprite});
  };
  // Here the second button sells the refill instead of declining, so the dialog needs a separate
  // close button.
  if (Master::GemsUpdate) {
    offer("TUTORIAL_PIGGY_BANK_FREE", RefillForGemsButton(*this));
    chooseBox->ChangeLeftButtonColor(chooseBox->iapButtonColor);
    chooseBox->ChangeLeftButtonTextColor(chooseBox->rvButtonTextColor);
    chooseBox->ChangeRightButtonColor(chooseBox->gemsButtonColor);
    chooseBox->ShowCloseButton();
  } else {
    offer("CASH_BOOST_POPUP_LB", CloseButton("CASH_BOOST_POPUP_RB"));
    chooseBox->StyleAsRewardedVideo();
  }
}
