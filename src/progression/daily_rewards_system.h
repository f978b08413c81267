// The calendar of daily rewards. Its streak lives in the settings store, not in the save file.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/engine.h"

class Master;

namespace Orvia {

struct DailyReward {
  enum class DailyRewardType { Cash, Gems };

  std::string GetRewardString() const;

  DailyRewardType type = DailyRewardType::Cash;
  double amount = 0;
  // The cash paid in place of gems while the gems feature is off.
  double altAmount = 0;
};

}  // namespace Orvia

// One day of the calendar.
class DailyRewardEntry : public Copyable<DailyRewardEntry> {
 public:
  void SetUpVisuals(const Orvia::DailyReward* reward, int day, int todayNumber);

  Handle<Text> topText, bottomText;
  Handle<Image> backgroundPanel;
  Sprite rewardGottenSprite, rewardAvailableSprite, notUnlockedSprite;

 private:
  void Relink(const Relinker& relink) override { relink(topText, bottomText, backgroundPanel); }
};

class DailyRewardsSystem : public Component {
 public:
  static constexpr const char* kStreakKey = "DAY_STREAK";
  static constexpr const char* kStreakStampKey = "DAY_STREAK_TIMESTAMP";
  static constexpr const char* kRewardStampKey = "DAY_STREAK_REWARD_TIMESTAMP";

  inline static Handle<DailyRewardsSystem> instance;

  static void Show();
  // Whether today's reward was taken. Days are those of universal time.
  static bool GotReward();
  void GetReward();

  // The day of the cycle, from 0.
  static int GetDayStreak();
  static void SetDayStreak(int streak);
  static void UpdateDayStreak(int maxDays);
  static int RefreshAndGetStreak(int maxDays);
  static void SetRewardTime();
  static DateTime GetLastDayStreakTimeStamp();
  static DateTime GetLastDayStreakRewardTimeStamp();

  Handle<Master> master;
  Handle<Node> dailyRewardsMenu, holder;
  Handle<DailyRewardEntry> entryPrefab;
  Handle<Button> acceptRewardBtn;
  // One for each day of the cycle.
  std::vector<Orvia::DailyReward> dailyRewards;
  int days = 16;
  int countPerRow = 4;

 private:
  void OnCreate() override;
  void RefreshHolder();

  std::vector<Handle<DailyRewardEntry>> entries_;
};
