// The line above the tables that tells of other people's luck.
#include "core/localization.h"
#include "core/master.h"
#include "minigames/casino/casino.h"

namespace {

// While the casino menu is shown, a line of text appears every few seconds to tell of an invented
// win, with a random name, amount and game. Each frame adds to a timer; when the current pause is
// used up, the message is shown and the next pause is drawn. The line stays opaque at first and
// then fades through a repeating call that cancels itself.
constexpr float kShortestPause = 4;
constexpr float kLongestPause = 10;
constexpr int kFewestSecondsAgo = 10;
constexpr int kMostSecondsAgo = 59;
constexpr int kSmallestWin = 100;
constexpr int kLargestWin = 99'999;
constexpr float kFadeDelay = 3;
constexpr float kFadePeriod = 0.1f;
constexpr float kFadeStep = 0.1f;

std::string MadeUpWin(const std::vector<std::string>& names) {
  const std::string& name = Random::Pick(names);
  const std::string amount = Culture::Current().Grouped(Random::Range(kSmallestWin, kLargestWin + 1));
  const char* key = Random::Value() < 0.5f ? "CASINO_TICKER_BLACKJACK" : "CASINO_TICKER_WAR";
  return LocalizationUtils::GetWithParams(
      key, {{"name", name}, {"$", Master::InGameCurrencySymbol}, {"number", amount}});
}

}  // namespace

void Casino::OnFrame() {
  // The timer stands still while the menu is hidden, so a pause carries on where it left off.
  if (!casinoMenuObject->IsShown()) return;
  timeSinceLastTicker_ += Time::Delta();
  if (timeSinceLastTicker_ < curTickerTime_) return;
  const int secondsAgo = Random::Range(kFewestSecondsAgo, kMostSecondsAgo + 1);
  ShowTicker(secondsAgo, MadeUpWin(fakeNames));
  timeSinceLastTicker_ = 0;
  curTickerTime_ = Random::Range(kShortestPause, kLongestPause);
}

void Casino::ShowTicker(std::int64_t secondsAgo, const std::string& message) {
  // Stops a fade still running from the previous message, which would dim the new one. Ten steps
  // of 0.1, the first after 3 s, end at about 3.9 s, just short of the shortest pause of 4 s.
  CancelInvoke("FadeTicker");
  tickerGroup->node().Show();
  tickerGroup->SetAlpha(1);
  tickerTimeText->SetText(
      LocalizationUtils::GetWithGrouped("CASINO_TICKER_AGO", static_cast<double>(secondsAgo)));
  tickerMsgText->SetText(message);
  InvokeRepeating("FadeTicker", kFadeDelay, kFadePeriod, [this] { FadeTicker(); });
}

void Casino::FadeTicker() {
  tickerGroup->SetAlpha(tickerGroup->alpha() - kFadeStep);
  if (tickerGroup->alpha() <= 0) CancelInvoke("FadeTicker");
}
