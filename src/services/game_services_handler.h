// The game's link to the platform's game services. While signed out, every request starts a sign-in instead.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "platform/engine/engine.h"
#include "platform/sdk/game_services.h"
#include "progression/achievement_names.h"

enum class LeaderboardNames { HighestLevel };

class GameServicesHandler : public Component {
 public:
  using UnlockedCallback = std::function<void(bool unlocked, const std::optional<PlatformAchievement>&)>;

  inline static Handle<GameServicesHandler> instance;
  inline static PerLaunch<bool> Initialized{false};
  inline static PerLaunch<AchievementNames> LastAchievementName{AchievementNames::Thousandaire};

  static void Initialize();
  static void LogIn();
  // Harmless to repeat.
  static void SubmitAchievement(AchievementNames name);
  // Signed out, starts one sign-in for them all.
  static void SubmitAchievements(std::span<const AchievementNames> names);
  static void SubmitScore(std::int64_t score, LeaderboardNames board);
  // Whether this device has reported the achievement.
  static bool CheckAchievementUnlocked(AchievementNames name);

  void ShowLeaderboards();
  void ShowAchievements();
  // Asks the platform, and calls back on a later frame; never while signed out.
  void CheckAchievementUnlocked(const std::string& achievementID, UnlockedCallback callback);
  void RefreshAchievementListWithPulledAchievementProgress();

 protected:
  void OnCreate() override;

 private:
  static void LoginComplete(bool success);
  static void Submit(AchievementNames name);
  static void SubmitAchievementComplete(AchievementNames name, bool success, GameServicesError error);
  static void SubmitScoreComplete(bool success, GameServicesError error);
};
