/*
 * Labels that read the cooking manager each frame and rewrite their text only when it would
 * differ. The counters share one loop and differ just in Value, and a change also makes their
 * parent swell briefly. The event label counts down to the end or the start, and closes the screen
 * once the event is no longer announced.
 */
#include "minigames/cooking/display_texts.h"

#include <string>

#include "core/formatting.h"
#include "core/localization.h"
#include "minigames/cooking/cooking_game_manager.h"

namespace {

constexpr float kBumpScale = 1.2f;
constexpr float kBumpSeconds = 0.03f;

}  // namespace

void CounterDisplayText::OnFrame() {
  const int value = Value();
  // Holds nothing at first, so even a value of 0 is written on the first frame.
  if (value == lastValue_) return;
  lastValue_ = value;
  node().Require<Text>().SetText(std::to_string(value));
  Bump();
}

Sequence CounterDisplayText::Swell() const {
  node().parent()->SetScale(kBumpScale);
  co_await Seconds(kBumpSeconds);
  node().parent()->SetScale(1);
}

int CurrencyDisplayText::Value() const { return CookingGameManager::instance->currentCurrency(); }

int CustomerCountDisplayText::Value() const { return CookingGameManager::instance->liveops.customersLeft(); }

void EventTimeDisplayText::OnFrame() {
  CookingGameManager& manager = *CookingGameManager::instance;
  const OrviaLiveops& event = manager.liveops;
  if (!event.IsAnnounced()) {
    manager.Close();
    return;
  }

  const bool running = event.currentEventState == SpecialEventState::Active;
  const TimeSpan left = (running ? event.nextEndTime : event.nextStartTime) - OrviaLiveops::Now();
  // Rounds up to whole seconds: 1.2 s left shows as 2, and 0 appears only when the time is up.
  const std::int64_t seconds = (left.ticks + TimeSpan::kTicksPerSecond - 1) / TimeSpan::kTicksPerSecond;
  if (seconds == shownSeconds_ && event.currentEventState == shownState_) return;
  shownSeconds_ = seconds;
  shownState_ = event.currentEventState;
  node().Require<Text>().SetText(LocalizationUtils::Get(running ? "LIVEOPS_ENDS_IN" : "LIVEOPS_STARTS_IN") +
                                 "\n<sprite=0> " +
                                 NumberFormatter::Format(static_cast<double>(seconds), NumberFormat::Time));
}
