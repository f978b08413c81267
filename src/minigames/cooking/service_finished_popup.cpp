/*
 * Shows the countdown to the next service and offers one of two ways to skip it. Both end in Skip,
 * which only resets the stored time of the last service. CookingGameManager::UpdateServiceState
 * then finds the wait over and hides the popup.
 */
#include "minigames/cooking/service_finished_popup.h"

#include <cmath>
#include <string>

#include "core/formatting.h"
#include "core/localization.h"
#include "core/master.h"
#include "minigames/cooking/cooking_game_manager.h"

namespace {

// Rounded up, so 0.4 seconds left still shows as 1. Whole numbers also let OnFrame skip the
// refresh until the displayed value changes.
double SecondsLeft() { return std::ceil(CookingGameManager::instance->timeBeforeNextService()); }

}  // namespace

void ServiceFinishedPopup::OnCreate() {
  rvSkip->onClick.Subscribe(*this, SkipWithRV);
  gemSkip->onClick.Subscribe(*this, [this] { SkipWithGems(); });
  gemPriceText->SetText("<sprite=1> " + std::to_string(gemPrice));
}

void ServiceFinishedPopup::OnFrame() {
  if (SecondsLeft() != shownSeconds_) Refresh();
}

void ServiceFinishedPopup::Refresh() {
  const OrviaLiveops& event = CookingGameManager::instance->liveops;
  const MealData& nextMeal = event.currentMeal();
  // FinishService has already moved the index on, so 0 means that the list of meals has wrapped
  // round, and the current meal is the next to be cooked.
  const bool dayIsOver = event.mealIndex() == 0;
  shownSeconds_ = SecondsLeft();

  title->SetText(LocalizationUtils::Get(dayIsOver ? "LIVEOPS_END_OF_DAY" : "LIVEOPS_SERVICE_FINISHED"));
  const std::string mealName = LocalizationUtils::Get(nextMeal.nameLocKey());
  description->SetText(LocalizationUtils::GetWithParams("LIVEOPS_NEXT_SERVICE", {{"meal", mealName}}) +
                       "\n<sprite=0> " + NumberFormatter::Format(shownSeconds_, NumberFormat::Time));
  nextMealImg->SetSprite(nextMeal.dishes.at(0)->sprite);

  // Exactly one of the two buttons is active after this.
  const bool costsGems = dayIsOver && Master::GemsUpdate;
  gemSkip->node().SetActive(costsGems);
  rvSkip->node().SetActive(!costsGems);
}

void ServiceFinishedPopup::SkipWithRV() {
  Master::instance->ShowRV("bbq_liveops", "food_service_cooldown", 1, Skip);
}

void ServiceFinishedPopup::SkipWithGems() const {
  // The popup outlasts a skip by a frame, in which a second tap must not pay again.
  if (SecondsLeft() <= 0) return;
  // The wait ends only if AddGems reports success.
  if (Master::instance->AddGems(-gemPrice, false, false, "skip_cooldown", "")) Skip();
}

void ServiceFinishedPopup::Skip() { CookingGameManager::instance->liveops.SetLastServiceTime(DateTime()); }
