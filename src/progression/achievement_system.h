// The game's own list of achievements. The game services alone know which are complete.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/engine/engine.h"

namespace Orvia {

struct OrviaAchievement {
  enum class ProgressType { Goal, Level, LifetimeCash };
  enum class RewardType { None, Cash, Avatar };

  float GetProgress() const;
  std::string GetProgressString() const;
  std::string GetRewardString() const;
  Sprite GetAvatarRewardSprite() const;

  // One of kAchievementNames.
  std::string achievementName;
  std::string achievementNameLocKey;
  // A localization key, whose "number" is the goal.
  std::string description;
  std::string googleID;
  Sprite icon;
  ProgressType progressType = ProgressType::Goal;
  double progressGoal = 0;
  RewardType rewardType = RewardType::None;
  double rewardAmount = 0;
  // The avatar's name.
  std::string rewardName;
  // As the game services last reported it; never saved.
  bool complete = false;
};

}  // namespace Orvia

// One row of the menu, or the row of the avatars' unlock panel.
class OVAchievementEntry : public Copyable<OVAchievementEntry> {
 public:
  void SetUp(const Orvia::OrviaAchievement* achievement);

  Handle<Text> achievementTitle, achievementDesc, achievementProgText;
  Handle<Image> achievementIcon, avatarIcon, achievementProgFill;
  // The unlock panel's row has none of these four.
  Handle<Node> progBarObj, avatarRewardObj;
  Handle<Text> looseProgText, looseRewardText;
  // Shown only on an achievement that the platform has recorded, whose text then takes the achieved colour.
  Handle<Node> achievedMark;
  Color achievedTextColor, ongoingTextColor;
  // A bar turns to the reached colour once the goal is met, before the platform has recorded it.
  Color progressFillColor, reachedFillColor;

 private:
  void Relink(const Relinker& relink) override;
  void ShowProgress(const Orvia::OrviaAchievement& achievement);
  void ShowStateAndReward(const Orvia::OrviaAchievement& achievement);
};

class AchievementSystem : public Component {
 public:
  inline static Handle<AchievementSystem> instance;

  void Initialize();
  // Each gives none for what it does not know.
  Orvia::OrviaAchievement* GetAchievement(const std::string& achievementName);
  Orvia::OrviaAchievement* GetAchievementByStoreID(const std::string& storeID);
  OVAchievementEntry* GetAchievementEntry(const std::string& achievementName) const;
  void RefreshAchievementMenu();

  // The list never grows or moves after start-up.
  std::vector<Orvia::OrviaAchievement> achievements;
  Handle<Node> achievementsScrollContent;
  Handle<OVAchievementEntry> achievementEntryPrefab;

 private:
  using Index = std::map<std::string, Orvia::OrviaAchievement*>;

  void OnCreate() override;

  Index achievementNameDict_, achievementGoogleIDDict_;
  std::map<std::string, Handle<OVAchievementEntry>> achievementEntryDict_;
};
