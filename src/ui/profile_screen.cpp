// The profile: name, karma, multiplier, level, skills and play time.
#include "core/formatting.h"
#include "core/localized_text.h"
#include "core/master.h"
#include "core/text_tools.h"
#include "progression/avatar_system.h"
#include "services/delta_dna_handler.h"
#include "services/facebook_handler.h"
#include "ui/ui_handler.h"

namespace {

void Write(Text& label, const char* key, const std::string& number) {
  label.SetText(LocalizationUtils::GetWithNumber(key, number));
}

}  // namespace

// Refreshes the whole profile except the play time and the user ID, which have their own methods.
// It also works without an avatar system; the avatar steps are then skipped.
void UIHandler::UpdateProfile() {
  const Handle<AvatarSystem>& avatars = AvatarSystem::instance;
  if (avatars) avatars->RefreshCurrentAvatarImage();
  profileNameText->SetText(OnOneLine(master->characterName));
  // Only a positive karma needs its sign added: 5 becomes "+5", 0 stays "0", and -3 already
  // carries its minus.
  Write(*profileKarmaText, "STATS_KARMA", (master->karma > 0 ? "+" : "") + std::to_string(master->karma));
  // Stored as the part above 1, so 0.5 is shown as 1.5.
  profileMultText->SetText(LocalizationUtils::GetWithGrouped("STATS_MULTIPLIER", master->multiplier + 1, 2));
  profileLevelText->SetText(LocalizationUtils::GetWithGrouped("STATS_LEVEL", Master::GetCurrentLevel()));
  UpdateSkills();
  UpdateProfileExpBar();
  UpdateFacebookLoginButtonText();
  // A default is chosen only when no avatar is selected, so the player's own choice is kept.
  if (avatars && avatars->GetSelectedAvatar() == nullptr) master->SelectDefaultAvatar();
}

void UIHandler::UpdateSkills() {
  const Culture& culture = Culture::Current();
  Write(*vitalityText, "STATS_VITALITY", culture.General(master->vitality));
  Write(*staminaText, "STATS_STAMINA", culture.General(master->stamina));
  Write(*resilienceText, "STATS_RESILIENCE", culture.General(master->resilience));
  Write(*intelligenceText, "STATS_INTELLIGENCE", culture.General(master->intelligence));
  Write(*charismaText, "STATS_CHARISMA", culture.General(master->charisma));
}

// Shows the earnings between the threshold of the current level and that of the next. All numbers
// come from one reading of the adjusted lifetime cash, so the texts and the bar agree.
void UIHandler::UpdateProfileExpBar() {
  if (!master) return;
  const double earned = Master::GetAdjustedLifetimeCash();
  const double level = Master::GetLevelForMoney(earned);
  const double low = Master::GetMoneyForLevel(level);
  const double high = Master::GetMoneyForLevel(level + 1);
  profileExpBarLeftText->SetText(MoneyText(low));
  profileExpBarRightText->SetText(MoneyText(high));
  lifetimeCashText->SetText(MoneyText(earned));
  // The share still to be earned, taken from 1. With thresholds of 1000 and 5000 and earnings of
  // 2000, 3000 / 4000 = 0.75 is left and the bar is filled to 0.25. The thresholds must differ, as
  // their distance is the divisor; the clamp keeps the fill between 0 and 1.
  profileExpBarFill->SetFill(1 - Clamp01(static_cast<float>((high - earned) / (high - low))));
}

void UIHandler::UpdatePlayTimeText() {
  playTimeText->SetText(
      LocalizationUtils::GetWithParams("STATS_PLAYTIME", {{"time", Master::GetPlayTimeString()}}));
}

void UIHandler::UpdateFacebookLoginButtonText() {
  TextExtensions::SetLocalizedKeyword(facebookLoginButtonText, FacebookHandler::LoggedIn()
                                                                   ? "STATS_MENU_FACEBOOK_LOGOUT"
                                                                   : "STATS_MENU_FACEBOOK_LOGIN");
}

void UIHandler::UpdateDDNAUserIDText() {
  // The label may be unset, and the ID is asked for only once the service has started. Until then
  // the text stays as it was.
  if (ddnaUserIDText && DeltaDNAHandler::HasStarted()) ddnaUserIDText->SetText(DeltaDNAHandler::UserID());
}

// The skills have one place for when the onboarding update parts are shown and one for when they
// are not, so the move and the toggling must use the same flag.
void UIHandler::SwitchProfileMenuLayout(bool onboardingUpdate) {
  SwitchOrientation(profileSkillsHolder,
                    onboardingUpdate ? profileMenuSkillsUpdatePos : profileMenuSkillsNoUpdatePos);
  ToggleProfileMenuUpdateObjects(onboardingUpdate);
}

void UIHandler::ToggleProfileMenuUpdateObjects(bool on) {
  for (const Handle<Node>& part : profileAndJobIcon) {
    // Parts that are not set are skipped.
    if (part) part->SetActive(on);
  }
}
