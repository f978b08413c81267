// The prestige screen, and the two dialogs that lead to a life reset.
#include "core/localization.h"
#include "core/master.h"
#include "ui/choose_box.h"
#include "ui/ui_handler.h"

namespace {

// The offer with the bonus is the plain gain times this: a gain of 5 is shown as 6.
constexpr double kGainWithBonus = 1.2;

std::string Line(const char* key, double factor) { return LocalizationUtils::GetWithGrouped(key, factor, 2); }

// The second dialog of a reset. The gain is read once, so both lines are worked out from the same
// number. One button goes through the rewarded video, the other resets at once.
void OfferResetBonus(UIHandler& ui) {
  const double gain = ui.master->GetMultiplier();
  // Makes a click handler from a method of Master. The box closes before the method runs, so a
  // dialog which that method opens is not closed again.
  const auto closeThen = [&ui](void (Master::*reset)()) {
    return [&ui, reset] {
      ui.chooseBox->Close();
      ((*ui.master).*reset)();
    };
  };
  ui.Choice("PRESTIGE_RESET_BONUS_TITLE",
            LocalizationUtils::Get("PRESTIGE_RESET_BONUS_BODY") + "\n\n" +
                Line("PRESTIGE_RESET_BONUS_TC", gain) + "\n" +
                Line("PRESTIGE_RESET_BONUS_BC", gain * kGainWithBonus),
            {{UIHandler::VideoLabel("PRESTIGE_RESET_BONUS_WATCH"), closeThen(&Master::ShowResetBonusRV)},
             {"PRESTIGE_RESET_BONUS_RES", closeThen(&Master::ResetLife)}});
  ui.chooseBox->StyleAsRewardedVideo();
}

}  // namespace

// The multiplier is stored as the part above 1, so a stored 0.5 is shown as 1.5. The reset button
// instead shows the value of GetMultiplier as it is.
void UIHandler::UpdatePrestigeMenuText() {
  prestigeMenuTopInfoText->SetText(
      LocalizationUtils::GetWithMoney("PRESTIGE_MENU_LTC", master->lifetimeCash) + "\n" +
      LocalizationUtils::GetWithGrouped("PRESTIGE_MENU_TIMES_PRESTIGED",
                                        static_cast<double>(master->timesPrestiged)) +
      "\n" + Line("STATS_MULTIPLIER", master->multiplier + 1));
  prestigeMenuBottomInfoText->SetText(
      Line("PRESTIGE_MENU_ACTION_MULT", master->GetActionTimeMultiplier()) + "\n" +
      Line("PRESTIGE_MENU_INTEREST_MULT", master->GetInterestRateMultiplier()));
  prestigeMenuResetButtonText->SetText(Line("PRESTIGE_MENU_RESET_TEXT", master->GetMultiplier()));
}

void UIHandler::TogglePrestigeButton(bool on) {
  prestigeMenuButton->SetInteractable(on);
  Node& image = prestigeMenuButtonImage->node();
  // When on, the image spans its whole parent less 35 units a side; when off, the middle 60
  // percent less 20. In a parent 300 wide that makes 230 and 180 - 40 = 140.
  const float margin = on ? 0 : 0.2f;
  const float inset = on ? 35 : 20;
  image.SetAnchors({margin, margin}, {1 - margin, 1 - margin});
  image.SetOffsets({inset, inset}, {-inset, -inset});
}

// Resets nothing itself, but asks twice: confirming here leads to OfferResetBonus, whose buttons
// start the reset. Both dialogs use the same chooseBox, so the first is closed before the second
// is shown.
void UIHandler::ResetLife() {
  const auto confirm = [this] {
    chooseBox->Close();
    OfferResetBonus(*this);
  };
  Choice("PRESTIGE_RESET_TITLE", Line("PRESTIGE_RESET_BODY", master->GetMultiplier()),
         {{"PRESTIGE_RESET_TITLE", confirm}, CloseButton()});
}
