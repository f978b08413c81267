/*
 * Keeps a streak of days, draws it as a grid and pays the reward for the day reached. Showing the
 * calendar first brings the streak up to date from its last stamp, then builds the cells; taking
 * the reward uses the streak as stored and does not advance it. The state is one counter and two
 * time stamps in the settings, one for the streak and one for the last reward, so that keeping the
 * streak and being paid are told apart.
 */
#include "progression/daily_rewards_system.h"

#include "core/formatting.h"
#include "core/localization.h"
#include "core/master.h"
#include "services/delta_dna_handler.h"
#include "ui/list_rows.h"

using Orvia::DailyReward;

namespace {

constexpr Vec2 kCellInset{6, 6};

bool PaysGems(const DailyReward& reward) {
  return reward.type == DailyReward::DailyRewardType::Gems && Master::GemsUpdate;
}

double CashOf(const DailyReward& reward) {
  return reward.type == DailyReward::DailyRewardType::Cash ? reward.amount : reward.altAmount;
}

void Stamp(const char* key) { Settings::SetString(key, Culture::Current().Format(DateTime::UtcNow())); }

std::optional<DateTime> ReadStamp(const char* key) {
  return Culture::Current().ParseDateTime(Settings::GetString(key));
}

void PlaceCell(Node& cell, int index, int columns, int rows) {
  const auto share = [](int part, int whole) { return static_cast<float>(part) / static_cast<float>(whole); };
  const int row = index / columns;
  const int column = index % columns;
  // Rows count from the top but anchors from the bottom. Index 5 in a grid of 4 by 4 is row 1,
  // column 1: x from 0.25 to 0.5, y from 0.5 to 0.75.
  cell.SetAnchors({share(column, columns), 1 - share(row + 1, rows)},
                  {share(column + 1, columns), 1 - share(row, rows)});
  cell.SetOffsets(kCellInset, kCellInset * -1);
}

void ReportReward(const DailyReward& reward, int streak) {
  DeltaDNAHandler::LogEvent(
      EventInfo{"daily_reward",
                {{"player_level", Master::PlayerLevel()},
                 {"daily_reward_id", "day_" + std::to_string(streak + 1) + "_cash_reward"},
                 {"daily_reward_amt", DeltaDNAHandler::ConvertToInt(reward.amount)}}});
}

}  // namespace

std::string DailyReward::GetRewardString() const {
  return PaysGems(*this) ? Master::GemsTMPSpriteBlack + Culture::Current().Grouped(amount)
                         : MoneyText(CashOf(*this));
}

void DailyRewardEntry::SetUpVisuals(const DailyReward* reward, int day, int todayNumber) {
  topText->SetText(LocalizationUtils::GetWithGrouped("DAILY_REWARDS_DAY", day));
  bottomText->SetText(reward == nullptr ? "-" : reward->GetRewardString());
  if (day > todayNumber) {
    backgroundPanel->SetSprite(notUnlockedSprite);
  } else if (day == todayNumber && !DailyRewardsSystem::GotReward()) {
    backgroundPanel->SetSprite(rewardAvailableSprite);
  } else {
    backgroundPanel->SetSprite(rewardGottenSprite);
  }
}

void DailyRewardsSystem::OnCreate() {
  if (BecomeInstance(instance)) acceptRewardBtn->onClick.Subscribe(*this, [this] { GetReward(); });
}

void DailyRewardsSystem::Show() {
  if (!instance) return;
  instance->dailyRewardsMenu->Show();
  instance->RefreshHolder();
}

void DailyRewardsSystem::RefreshHolder() {
  DestroyRows(entries_);
  const int cycle = static_cast<int>(dailyRewards.size());
  const int streak = RefreshAndGetStreak(cycle);
  const int today = DeltaDNAHandler::ConvertToInt(streak + 1.0);
  if (countPerRow <= 0) return;

  // Rounds up: 16 days by 4 make 19 / 4 = 4 rows, 17 days make 5.
  const int rows = (days + countPerRow - 1) / countPerRow;
  for (int index = 0; index < days; ++index) {
    DailyRewardEntry& cell = Instantiate(*entryPrefab, *holder, "day" + std::to_string(index + 1));
    PlaceCell(cell.node(), index, countPerRow, rows);
    cell.SetUpVisuals(index < cycle ? &dailyRewards.at(index) : nullptr, index + 1, today);
    entries_.emplace_back(cell);
  }
}

bool DailyRewardsSystem::GotReward() {
  return GetLastDayStreakRewardTimeStamp().Date() == DateTime::UtcNow().Date();
}

void DailyRewardsSystem::GetReward() {
  const int streak = GetDayStreak();
  if (GotReward() || streak < 0 || streak >= std::ssize(dailyRewards) || !master) return;

  const DailyReward& reward = dailyRewards.at(streak);
  if (PaysGems(reward)) {
    master->AddGems(reward.amount, false, false, "daily_reward", "");
  } else {
    master->AddCash(CashOf(reward));
  }
  // From here GotReward holds, so a second tap on the same day pays nothing.
  SetRewardTime();
  // The stamp lies outside the save file, so the payment is saved at once; if it were lost, it
  // could not be claimed again today.
  Master::ForceSave();
  ReportReward(reward, streak);
}

int DailyRewardsSystem::GetDayStreak() { return Settings::GetInt(kStreakKey); }

void DailyRewardsSystem::SetDayStreak(int streak) {
  Settings::SetInt(kStreakKey, streak);
  Stamp(kStreakStampKey);
}

void DailyRewardsSystem::UpdateDayStreak(int maxDays) {
  const std::int64_t daysSince = (DateTime::UtcNow().Date() - GetLastDayStreakTimeStamp().Date()).WholeDays();
  const int streak = GetDayStreak();
  if (daysSince <= 0) {
    // Writes the same streak for the sake of its stamp: on the first run there is none, and
    // tomorrow needs one to count from.
    SetDayStreak(streak);
  } else {
    // Exactly one day later moves on, a longer gap starts over, and so does the end of the cycle.
    // With maxDays 7, 5 becomes 6 and 6 becomes 0.
    SetDayStreak(daysSince == 1 && streak < maxDays - 1 ? streak + 1 : 0);
  }
}

int DailyRewardsSystem::RefreshAndGetStreak(int maxDays) {
  UpdateDayStreak(maxDays);
  return GetDayStreak();
}

void DailyRewardsSystem::SetRewardTime() { Stamp(kRewardStampKey); }

DateTime DailyRewardsSystem::GetLastDayStreakTimeStamp() {
  // Without a readable stamp the gap is zero days, which leaves the streak as it is.
  return ReadStamp(kStreakStampKey).value_or(DateTime::UtcNow());
}

DateTime DailyRewardsSystem::GetLastDayStreakRewardTimeStamp() {
  // The default date is not today, so a player with no readable stamp can take a reward.
  return ReadStamp(kRewardStampKey).value_or(DateTime());
}
