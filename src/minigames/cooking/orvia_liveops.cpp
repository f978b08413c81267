/*
 * Reads the event's progress from the settings store and replaces values that make no sense: a
 * negative customer index or a stray meal index reads as 0. The cool-down is worked out from the
 * stored time of the last service, so it also passes while the game is closed. customersLeft
 * relies on the waiting flag as UpdateServiceState last left it.
 */
#include "minigames/cooking/orvia_liveops.h"

#include <algorithm>
#include <exception>

#include "minigames/cooking/cooking_game_manager.h"
#include "minigames/liveops/event_times.h"
#include "ui/tutorial/tutorial_controller.h"

int OrviaLiveops::customerIndex() const { return std::max(GetInt(CUSTOMER_INDEX_KEY), 0); }

int OrviaLiveops::mealIndex() const {
  const int index = GetInt(MEAL_INDEX_KEY);
  return index >= 0 && index < std::ssize(data.meals) ? index : 0;
}

DateTime OrviaLiveops::lastServiceTime() const {
  // The fallback is the same value that ServiceFinishedPopup::Skip stores to end a cool-down.
  return PlayerPrefsDateTime::GetDateTime(GetFinalKey(LAST_SERVICE_KEY), DateTime());
}

void OrviaLiveops::SetLastServiceTime(DateTime time) const {
  PlayerPrefsDateTime::SetDateTime(GetFinalKey(LAST_SERVICE_KEY), time);
}

PersistentListInt& OrviaLiveops::alreadyServed() {
  if (alreadyServed_) return *alreadyServed_;
  PersistentListInt& served = alreadyServed_.emplace(GetFinalKey(ALREADY_SERVED_KEY));
  try {
    // Called only to see whether it throws, so that a broken list is emptied here once and callers
    // need not catch.
    served.value();
  } catch (const std::exception&) {
    served.Reset();
  }
  return served;
}

int OrviaLiveops::customersLeft() const {
  return waitingForNextService ? 0 : currentMeal().customerCount - customerIndex();
}

double OrviaLiveops::timeBetweenServices() { return CookingGameManager::instance->timeBetweenServices; }

double OrviaLiveops::timeBeforeNextService() const {
  return timeBetweenServices() - (DateTime::UtcNow() - lastServiceTime()).TotalSeconds();
}

void OrviaLiveops::UpdateServiceState() { waitingForNextService = timeBeforeNextService() > 0; }

// While this is false, GetEventState reports Unknown. That covers the main tutorial flow and the
// time before a tutorial controller exists.
bool OrviaLiveops::IsEnabled() const {
  const TutorialController* tutorial = TutorialController::instance.Get();
  if (tutorial == nullptr) return false;
  const TutorialFlow* flow = tutorial->currentFlow();
  return flow == nullptr || flow->flowName != TutorialController::kMainFlow;
}

void OrviaLiveops::OnReset() { CookingGameManager::instance->Reset(); }
