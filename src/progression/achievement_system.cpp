/*
 * Measures the player's progress towards each achievement, fills the rows that show it and builds
 * the menu from them. Progress is worked out from Master at each call and never stored, while the
 * complete flag is only read here. AchievementSystem finds achievements through two indexes of
 * pointers into its list, and rows through a map by name. RefreshAchievementMenu replaces the
 * rows, lets each fill itself through SetUp, and then has the game services handler refresh them.
 */
#include "progression/achievement_system.h"

#include <algorithm>

#include "core/formatting.h"
#include "core/localization.h"
#include "core/master.h"
#include "progression/avatar_system.h"
#include "services/delta_dna_handler.h"
#include "services/game_services_handler.h"
#include "ui/list_rows.h"

using Orvia::OrviaAchievement;

namespace {

constexpr float kListPadding = 40;
constexpr float kRowPitch = 270;
constexpr float kFirstRowCenter = 165;

OrviaAchievement* Lookup(const std::map<std::string, OrviaAchievement*>& index, const std::string& key) {
  const auto found = index.find(key);
  return found == index.end() ? nullptr : found->second;
}

void ShowText(Text& label, std::string text) {
  label.node().Show();
  label.SetText(std::move(text));
}

}  // namespace

// A Level goal is first turned into the cash which that level takes, so both measured kinds
// compare cash with cash: 250 of 1000 gives 0.25, and 4000 of 1000 is capped at 1. The goal
// divides, so it has to be above zero. A Goal achievement has nothing to measure and stays at 0.
float OrviaAchievement::GetProgress() const {
  if (progressType == ProgressType::Goal) return 0;
  const double goal =
      progressType == ProgressType::Level ? Master::GetMoneyForLevel(progressGoal) : progressGoal;
  return static_cast<float>(std::min(Master::GetAdjustedLifetimeCash() / goal, 1.0));
}

std::string OrviaAchievement::GetProgressString() const {
  if (progressType == ProgressType::Goal) return "";
  if (progressType == ProgressType::LifetimeCash) {
    return MoneyText(Master::GetAdjustedLifetimeCash()) + " / " + MoneyText(progressGoal);
  }
  // The text counts levels although the bar measures cash, so "9 / 10" need not stand beside a bar
  // that is nine tenths full.
  const Culture& culture = Culture::Current();
  return culture.Grouped(Master::GetCurrentLevel()) + " / " + culture.Grouped(progressGoal);
}

std::string OrviaAchievement::GetRewardString() const {
  if (rewardType == RewardType::Cash) return "+" + MoneyText(rewardAmount);
  return rewardType == RewardType::Avatar ? "Unlock Avatar" : "";
}

// Gives an empty sprite when there is no AvatarSystem or it does not know the name. SetUp also
// calls this for achievements without an avatar reward.
Sprite OrviaAchievement::GetAvatarRewardSprite() const {
  const OrviaAvatar* avatar =
      AvatarSystem::instance ? AvatarSystem::instance->GetAvatar(rewardName) : nullptr;
  return avatar == nullptr ? Sprite() : avatar->avatarSprite;
}

// A handle added to the row has to be added to this list too; the colours are plain values and
// need no entry.
void OVAchievementEntry::Relink(const Relinker& relink) {
  relink(achievementTitle, achievementDesc, achievementProgText, achievementIcon, avatarIcon,
         achievementProgFill, progBarObj, avatarRewardObj, looseProgText, looseRewardText, achievedMark);
}

void OVAchievementEntry::SetUp(const OrviaAchievement* achievement) {
  // Takes the null that a lookup gives for an unknown achievement, and then leaves the row as it
  // was.
  if (achievement == nullptr || !AchievementSystem::instance) return;
  achievementTitle->SetText(LocalizationUtils::Get(achievement->achievementNameLocKey));
  achievementDesc->SetText(LocalizationUtils::GetWithNumber(
      achievement->description, Culture::Current().General(achievement->progressGoal)));
  achievementIcon->SetSprite(achievement->icon);

  // The parts that a row has decide its layout. Only with all four can it switch between states;
  // otherwise it shows the bar and the avatar, even for a completed achievement.
  if (progBarObj && avatarRewardObj && looseProgText && looseRewardText) {
    ShowStateAndReward(*achievement);
  } else {
    ShowProgress(*achievement);
    avatarIcon->SetSprite(achievement->GetAvatarRewardSprite());
  }
}

void OVAchievementEntry::ShowProgress(const OrviaAchievement& achievement) {
  const float progress = achievement.GetProgress();
  achievementProgFill->SetFill(progress);
  // GetProgress stops at exactly 1, so this holds however far the cash is past the goal.
  achievementProgFill->SetColor(progress >= 1 ? reachedFillColor : progressFillColor);
  achievementProgText->SetText(achievement.GetProgressString());
}

// Hides all the optional parts first and then shows those that fit, so a row that is set up again
// keeps nothing from its former state. A completed achievement shows neither bar nor reward.
void OVAchievementEntry::ShowStateAndReward(const OrviaAchievement& achievement) {
  progBarObj->Hide();
  avatarRewardObj->Hide();
  looseProgText->node().Hide();
  looseRewardText->node().Hide();
  // Checked by itself, because SetUp does not require the mark for this layout.
  if (achievedMark) achievedMark->SetActive(achievement.complete);
  if (achievement.complete) {
    looseProgText->SetColor(achievedTextColor);
    ShowText(*looseProgText, LocalizationUtils::Get("ACHIEVEMENTS_ACHIEVED"));
    return;
  }

  if (achievement.progressType == OrviaAchievement::ProgressType::Goal) {
    looseProgText->SetColor(ongoingTextColor);
    ShowText(*looseProgText, LocalizationUtils::Get("ACHIEVEMENTS_ONGOING"));
  } else {
    progBarObj->Show();
    ShowProgress(achievement);
  }

  if (achievement.rewardType == OrviaAchievement::RewardType::Cash) {
    ShowText(*looseRewardText, achievement.GetRewardString());
  } else if (achievement.rewardType == OrviaAchievement::RewardType::Avatar) {
    avatarRewardObj->Show();
    avatarIcon->SetSprite(achievement.GetAvatarRewardSprite());
  }
}

void AchievementSystem::OnCreate() { BecomeInstance(instance); }

// Runs before each lookup by name or store id and fills the indexes once. They point into the
// achievements list, so it must be complete by then: a later entry would not be found, and growth
// could leave the pointers dangling. Of two entries with the same key, emplace keeps the first.
void AchievementSystem::Initialize() {
  if (!achievementNameDict_.empty()) return;
  for (OrviaAchievement& achievement : achievements) {
    achievementNameDict_.emplace(achievement.achievementName, &achievement);
    achievementGoogleIDDict_.emplace(achievement.googleID, &achievement);
  }
}

OrviaAchievement* AchievementSystem::GetAchievement(const std::string& achievementName) {
  Initialize();
  return Lookup(achievementNameDict_, achievementName);
}

OrviaAchievement* AchievementSystem::GetAchievementByStoreID(const std::string& storeID) {
  Initialize();
  return Lookup(achievementGoogleIDDict_, storeID);
}

// Knows only the rows that RefreshAchievementMenu has made, so it gives null before the menu is
// first built.
OVAchievementEntry* AchievementSystem::GetAchievementEntry(const std::string& achievementName) const {
  const auto found = achievementEntryDict_.find(achievementName);
  return found == achievementEntryDict_.end() ? nullptr : found->second.Get();
}

void AchievementSystem::RefreshAchievementMenu() {
  // Old rows have to leave the map first: emplace below does not replace an entry, so a name still
  // there would keep its old handle.
  DestroyRows(achievementEntryDict_);
  // Three rows give a height of 850. Their centres lie at 165, 435 and 705, so the last slot ends
  // at 840, and the padding is split into 30 above and 10 below.
  achievementsScrollContent->SetHeight(kListPadding + kRowPitch * static_cast<float>(achievements.size()));

  float center = kFirstRowCenter;
  for (const OrviaAchievement& achievement : achievements) {
    auto& row = Instantiate(*achievementEntryPrefab, *achievementsScrollContent, achievement.achievementName);
    // The offset is negative because y grows upwards while the list runs down; x stays as the
    // prefab has it.
    row.node().SetAnchoredPosition({row.node().AnchoredPosition().x, -center});
    row.SetUp(&achievement);
    achievementEntryDict_.emplace(achievement.achievementName, row);
    center += kRowPitch;
  }

  // Comes after the loop, when GetAchievementEntry can find the new rows.
  if (GameServicesHandler::instance)
    GameServicesHandler::instance->RefreshAchievementListWithPulledAchievementProgress();
  DeltaDNAHandler::LogEvent(
      EventInfo{"achievement_board", {{"player_level", Master::PlayerLevel()}, {"achievement_duration", 0}}});
}
