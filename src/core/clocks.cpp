// Master: what happens every second, every thirty seconds, and when the app pauses, resumes or quits.
#include <array>
#include <cinttypes>
#include <cstdio>

#include "core/master.h"
#include "minigames/stocks/stock_market.h"
#include "services/delta_dna_handler.h"
#include "services/game_services_handler.h"
#include "simulation/business.h"
#include "ui/ui_handler.h"

namespace {

// The key under which the repeating call is started and cancelled; both must use the same one.
constexpr const char* kSlowClock = "ThirtySecondClock";
constexpr float kSlowClockSeconds = 30;
constexpr float kRefillResetSeconds = 86'400;
constexpr int kStockStepSeconds = 10;
constexpr int kCashBoostSeconds = 300;
constexpr double kLongPauseMinutes = 5;

// Counts in steps of 30 seconds, so a full day takes 2,880 ticks. OnResume adds the time away
// without checking it, and the reset then waits for the next tick. Any excess over a day is
// dropped.
void AdvanceRefillDay(Master& master) {
  master.refillTimer += kSlowClockSeconds;
  if (master.refillTimer < kRefillResetSeconds) return;
  master.refillTimer = 0;
  master.timesRefillWatched = 0;
}

void EndCashBoost(Master& master) {
  master.currentBoostTime = 0;
  master.boosting = false;
  master.ui->adsButton->SetInteractable(true);
  master.RefreshCurrentJobRow();
  master.bus->RefreshBusinessInfo();
  master.ui->Message("MESSAGE_CASH_BOOST_END", 1);
}

}  // namespace

void Master::StartThirtySecondClock() {
  // Without this a second start could leave two clocks running, and interest and gate time would
  // be added twice.
  CancelInvoke(kSlowClock);
  InvokeRepeating(kSlowClock, kSlowClockSeconds, kSlowClockSeconds, [this] { ThirtySecondClock(); });
}

void Master::ThirtySecondClock() {
  AddProgressToGems();
  AddInterest();
  CheckPrestigePopup();
  CheckRemoveAdsAndGatesPopUp();
  CheckBusinessIAPPopup();
  CheckCashStimuli();
  CheckHappyPill();
  AddTimeToGates(kSlowClockSeconds);
  AdvanceRefillDay(*this);
  // While the cheat panel is open this clock neither saves nor sends the balance event. Pausing
  // and quitting still save.
  if (!ui->cheaterPanel->IsActive()) {
    ForceSave();
    FireDDNAGameBalanceEvent();
  }
  GameServicesHandler::SubmitScore(DeltaDNAHandler::ConvertToLong(GetCurrentLevel()),
                                   LeaderboardNames::HighestLevel);
  ui->UpdateFacebookLoginButtonText();
}

void Master::AddSecond() {
  ++sessionSeconds;
  ++*TotalSeconds;
  ui->UpdatePlayTimeText();

  if (++secondsSinceLastStockMove >= kStockStepSeconds) {
    stockMarket->MoveAllStocks();
    secondsSinceLastStockMove = 0;
  }
  // The boost time moves only while boosting, so a boost that starts from zero ends on the 300th
  // call.
  if (boosting && ++currentBoostTime >= kCashBoostSeconds) EndCashBoost(*this);
}

std::string Master::GetPlayTimeString() {
  const std::int64_t seconds = TotalSeconds;
  std::array<char, 32> text{};
  // 93,784 seconds read 01:02:03:04. The days come first and do not wrap.
  std::snprintf(text.data(), text.size(), "%02" PRId64 ":%02" PRId64 ":%02" PRId64 ":%02" PRId64,
                seconds / 86'400, seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
  return text.data();
}

void Master::OnPause() {
  ForceSave();
  pauseStamp = DateTime::UtcNow();
}

void Master::OnResume() {
  lastUnpauseStamp = DateTime::UtcNow();
  // A resume with no pause before it has no time away to credit.
  if (!pauseStamp) return;
  lastPauseStamp = *pauseStamp;
  pauseStamp.reset();

  const TimeSpan pause = lastUnpauseStamp - lastPauseStamp;
  // This also leaves out a negative span, which a clock set back during the pause would give.
  if (const auto seconds = static_cast<float>(pause.WholeSeconds()); seconds >= 1) {
    AddTimeToGates(seconds);
    refillTimer += seconds;
  }
  if (pause.TotalMinutes() >= kLongPauseMinutes) longUnpause = true;
  OfferDailyRewardOnNewDay();
}

void Master::OnQuit() { ForceSave(); }
