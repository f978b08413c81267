/*
 * Runs the cooking event's screen: it updates the event state each frame, opens and closes the
 * menu, and leads the player to the rewards. The progress itself lives in liveops, which this
 * class reads and writes. When the event turns inactive or starts counting down, an open screen is
 * closed and a player with a score is offered the claim.
 */
#include "minigames/cooking/cooking_game_manager.h"

#include <limits>
#include <string>

#include "core/localization.h"
#include "core/master.h"
#include "minigames/cooking/cooking_tutorial.h"
#include "minigames/cooking/customer.h"
#include "minigames/cooking/dishes.h"
#include "minigames/cooking/event_rewards_popup.h"
#include "services/delta_dna_handler.h"
#include "services/notification_manager.h"
#include "ui/menu.h"

void CookingGameManager::OnCreate() {
  if (!BecomeInstance(instance)) return;
  // Subscribed before the first update, so that a change of state raised by it is already handled.
  liveops.OnEventStateChanged.Subscribe(*this, [this] { EventStateChanged(); });
  liveops.UpdateEventState();
  TargetDish::OnComplete->Subscribe(*this, [this](TargetDish& slot) { OnTargetDishComplete(slot); });
}

void CookingGameManager::OnStart() {
  customer->Init();
  ShowScenery();
  NotificationManager::instance()->RegisterScheduler(*this, [this] { return NextMealReadyNotification(); });
}

void CookingGameManager::OnFrame() {
  liveops.UpdateEventState();
  if (!isOpen) return;
  // The flag is compared before and after the update, so a service starts on the frame the wait
  // ends and not on each frame after it. With the screen closed neither step runs here.
  const bool wasWaiting = waitingForNextService();
  UpdateServiceState();
  if (wasWaiting && !waitingForNextService()) StartService();
}

void CookingGameManager::Open() {
  Master::LogEvent("liveops_enter", {{"currentCurrency", currentCurrency()}});
  menu->node().Show();
  isOpen = true;
  // Close compares this with the index at that time, and logs its event only if no customer was
  // finished during the visit.
  customerIndexAtOpen_ = totalCustomerIndex();
  LogDDNAEvent(1);
}

void CookingGameManager::Close() {
  tutorial->Abandon();
  menu->node().Hide();
  isOpen = false;
  if (customerIndexAtOpen_ == totalCustomerIndex()) LogDDNAEvent(0);
}

void CookingGameManager::EventStateChanged() {
  const SpecialEventState state = liveops.currentEventState;
  if (state != SpecialEventState::Inactive && state != SpecialEventState::Countdown) return;
  if (isOpen) Close();
  if (currentCurrency() > 0) ShowRewardsPopup(true);
}

void CookingGameManager::ShowRewardsPopup(bool claimMode) {
  rewardsPopup->SetClaimMode(claimMode);
  rewardsPopup->node().Show();
}

void CookingGameManager::ClaimRewards() {
  // Rewards are claimed before the reset, and the forced save comes last so that it holds the
  // outcome of both.
  liveops.ClaimRewards();
  rewardsPopup->node().Hide();
  liveops.Reset();
  Master::ForceSave();
}

void CookingGameManager::Reset() {
  liveops.SetCurrentScore(0);
  liveops.SetCustomerIndex(0);
  liveops.SetTotalCustomerIndex(0);
  liveops.SetMealIndex(0);
  liveops.SetServiceIndex(0);
  liveops.SetLastServiceTime(DateTime());
  alreadyServed().Reset();
  ClearKitchen();
  // OnFrame starts a service only when it sees this flag drop, so it has to be up for the first
  // service to begin.
  liveops.waitingForNextService = true;
}

NotificationJob CookingGameManager::NextMealReadyNotification() const {
  constexpr int kNever = std::numeric_limits<int>::max();
  const double secondsLeft = timeBeforeNextService();
  // With no wait left the delay becomes the largest int, about 68 years in seconds, so the notice
  // in effect never comes.
  const int delay = secondsLeft > 0 ? DeltaDNAHandler::ConvertToInt(secondsLeft) : kNever;
  const std::string meal = LocalizationUtils::Get(currentMeal().nameLocKey());
  return {LocalizationUtils::GetWithParams("LIVEOPS_NOTICE_TITLE", {{"meal", meal}}),
          LocalizationUtils::Get("LIVEOPS_NOTICE_MESSAGE"), TimeSpan::FromSeconds(delay)};
}

void CookingGameManager::LogDDNAEvent(int missionLevelParam) const {
  DeltaDNAHandler::LogEvent(
      EventInfo{"missions_completed",
                {{"mission_name", "bbq_customer" + std::to_string(totalCustomerIndex())},
                 {"mission_level", missionLevelParam},
                 {"player_level", Master::PlayerLevel()}}});
}
