// Master: the level, which follows lifetime earnings, and what happens when it rises.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "core/localization.h"
#include "core/master.h"
#include "services/adjust_handler.h"
#include "services/delta_dna_handler.h"
#include "services/game_services_handler.h"
#include "services/pelk_analytics.h"
#include "ui/ui_handler.h"
#include "ui/vibration_handler.h"

namespace {

constexpr int kFunnelLevel = 3;
constexpr double kExperiencePerAdLevel = 10;

// Either reward may be missing: the level 10 row has no achievement, and the level 2 row has no
// attribution.
struct Milestone {
  int level;
  std::optional<AchievementNames> achievement;
  const AdjustHandler::Token* attribution = nullptr;
};

// A level may have only one row, since ReportMilestone stops at the first match.
constexpr std::array<Milestone, 13> kMilestones = {{
    {2, AchievementNames::Trainee},
    {5, AchievementNames::Novice},
    {8, AchievementNames::Intermediate},
    {10, std::nullopt, &AdjustHandler::level_complete_10},
    {12, AchievementNames::Adept},
    {15, AchievementNames::Expert, &AdjustHandler::level_complete_15},
    {20, AchievementNames::Master, &AdjustHandler::level_complete_20},
    {25, AchievementNames::GrandMaster},
    {30, AchievementNames::Lord, &AdjustHandler::level_complete_30},
    {40, AchievementNames::HighLord},
    {50, AchievementNames::Guru},
    {75, AchievementNames::Enlightened},
    {100, AchievementNames::Divine},
}};

struct Feature {
  double level;
  const char* name;
};

constexpr std::array<Feature, 5> kFeatures = {{
    {Master::SchoolGateLevel, "school"},
    {Master::StocksGateLevel, "stocks"},
    {Master::CasinoGateLevel, "casino"},
    {Master::BusinessGateLevel, "business"},
    {Master::PrestigeGateLevel, "prestige"},
}};

void ReportUnlockedFeature(double level) {
  // Needs the exact level, so a gate that one large gain jumped over is not reported.
  const auto* feature = std::ranges::find(kFeatures, level, &Feature::level);
  if (feature == kFeatures.end()) return;
  DeltaDNAHandler::LogEvent(EventInfo{
      "unlocked_feature", {{"player_level", Master::PlayerLevel()}, {"feature_type", feature->name}}});
}

// Only the level that was reached sends its funnel step and its milestone; those that one large gain skipped
// send nothing. The achievements of skipped levels are still earned.
void ReportMilestone(int level) {
  if (level == kFunnelLevel) PelkAnalytics::FunnelEvent(1, "hyp_conversion_1", 0, kFunnelLevel);
  Master::SubmitLevelAchievements(level);
  const auto* milestone = std::ranges::find(kMilestones, level, &Milestone::level);
  if (milestone != kMilestones.end() && milestone->attribution != nullptr)
    AdjustHandler::SendEvent(*milestone->attribution);
}

}  // namespace

double Master::GetAdjustedLifetimeCash() {
  // Money from store purchases does not count towards the level. Without an instance of Master the
  // earnings are 0.
  return instance ? std::max(0.0, instance->lifetimeCash - instance->cashStorePurchasesTotal) : 0;
}

// The level is the square of log10(money + 1) - 1, rounded up: 99,999 gives 5 - 1 = 4, and so
// level 16. With no money the root is -1, whose square gives level 1.
double Master::GetLevelForMoney(double money) {
  if (std::isnan(money) || money < 0) return 1;
  const double root = std::log10(money + 1) - 1;
  return std::ceil(root * root);
}

// Inverts GetLevelForMoney: from level 2 up, this is the amount that must be exceeded to reach the
// level. For 17 it is 10^(4 + 1) - 1 = 99,999, at which the level is still 16. The check keeps a
// negative number out of the square root.
double Master::GetMoneyForLevel(double level) {
  return level >= 1 ? std::pow(10.0, std::sqrt(level - 1) + 1) - 1 : 0;
}

double Master::GetCurrentLevel() { return GetLevelForMoney(GetAdjustedLifetimeCash()); }

double Master::GetNextLevel() { return GetCurrentLevel() + 1; }

int Master::PlayerLevel() { return DeltaDNAHandler::ConvertToInt(GetCurrentLevel()); }

// Both experience totals count together, ten points to a level.
int Master::AdLevel() const {
  return DeltaDNAHandler::ConvertToInt((totalExp + crimeExp) / kExperiencePerAdLevel);
}

// Submits all achievements up to the level and not just the newest, so later calls repeat earlier
// ones. Level 12 sends Trainee, Novice, Intermediate and Adept; the level 10 row has none and is
// passed over.
void Master::SubmitLevelAchievements(int level) {
  std::vector<AchievementNames> reached;
  for (const Milestone& milestone : kMilestones) {
    if (milestone.level <= level && milestone.achievement) reached.push_back(*milestone.achievement);
  }
  GameServicesHandler::SubmitAchievements(reached);
}

void Master::LevelUpFeedback(double endLevel) {
  const int level = DeltaDNAHandler::ConvertToInt(endLevel);
  // The completed level is the one below the level reached: at 12, level 11 is completed and 12
  // starts. A gain of several levels still sends a single such pair.
  PelkAnalytics::LevelComplete(DeltaDNAHandler::ConvertToInt(std::trunc(endLevel) - 1));
  PelkAnalytics::LevelStart(level);
  ui->Message(LocalizationUtils::GetWithGrouped("MESSAGE_LEVEL_UP", endLevel), 1);
  VibrationHandler::TriggerHaptic(HapticKind::Success);
  // PlayerLevel() works from the current earnings and not from endLevel, so the two agree only
  // once the gain has been added to lifetimeCash.
  DeltaDNAHandler::LogEvent(EventInfo{"level_complete", {{"player_level", PlayerLevel()}}});
  if (FeatureLockUpdate) ReportUnlockedFeature(endLevel);
  ReportMilestone(level);
}
