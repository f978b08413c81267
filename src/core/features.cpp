// Master: switching features on and off, at start-up and again when the remote configuration arrives; and
// offering the daily reward then, and when the game comes back on a later day.
#include <utility>

#include "core/master.h"
#include "monetization/ad_mediation.h"
#include "progression/daily_rewards_system.h"
#include "services/delta_dna_handler.h"
#include "services/pelk_analytics.h"
#include "ui/tutorial/tutorial_controller.h"
#include "ui/ui_handler.h"

namespace {

// Often enough to seem at once, seldom enough to let an idle game sleep.
constexpr float kTutorialEndCheckSeconds = 0.25f;

void SetFeatureFlags(bool gems) {
  Master::GemsUpdate = gems;
  Master::MissionSystemUpdate = true;
  Master::FeatureLockUpdate = false;
  Master::OnboardingUpdate = true;
  Master::PrestigeUpdate = true;
  Master::ComputerUpdate = true;
  Master::ProgressGates = true;
  Master::RandomEventsUpdate = true;
  Master::RefillButtonUpdate = true;
}

void RefreshHouseAndButtons(UIHandler& ui) {
  ui.RefreshFurniture();
  if (!Master::RefillButtonUpdate) ui.refillButton->node().Hide();
  if (!Master::PrestigeUpdate) ui.TogglePrestigeButton(false);
}

void RefreshProfileAndLayout(UIHandler& ui) {
  ui.UpdateProfile();
  ui.SwitchTopButtonsView(Master::MissionSystemUpdate);
  ui.UpdateButtonGates();
  ui.SwitchGemsUI(Master::GemsUpdate);
}

void ReportExperimentGroup(const std::string& group) {
  PelkAnalytics::LogEvent("experiment_group", {{"group", group}});
  DeltaDNAHandler::LogEvent(EventInfo{"ab_cohort", {{"ab_experiment_name", group}}});
}

}  // namespace

void Master::ApplyStartUpFeatures() {
  SetFeatureFlags(/*gems=*/false);
  RefreshHouseAndButtons(*ui);
  RefreshProfileAndLayout(*ui);
  // The load failed, and nothing may open beside its dialog.
  if (Loading) return;
  if (FirstSession) ui->CheckTutorial();
  OfferDailyReward();
}

void Master::OfferDailyReward() {
  dailyRewardCheckDay = DateTime::UtcNow().Date();
  if (!FirstSession && !DailyRewardsSystem::GotReward()) DailyRewardsSystem::Show();
}

void Master::OfferDailyRewardOnNewDay() {
  // A failed load holds everything until its dialog is answered, and the answer makes the offer.
  if (Loading) return;
  const DateTime today = DateTime::UtcNow().Date();
  // Each check is noted, even on an earlier day (a clock set back), so that the next day counts as later.
  if (std::exchange(dailyRewardCheckDay, today) >= today || DailyRewardsSystem::GotReward()) return;
  // The calendar would cover what the tutorial points at. The first session's flow opens it by itself.
  if (TutorialController::InFlow) {
    if (!std::exchange(dailyRewardAwaitsTutorial, true)) StartSequence(OfferDailyRewardAfterTutorial());
    return;
  }
  DailyRewardsSystem::Show();
}

Sequence Master::OfferDailyRewardAfterTutorial() {
  while (TutorialController::InFlow) co_await Seconds(kTutorialEndCheckSeconds);
  dailyRewardAwaitsTutorial = false;
  if (!DailyRewardsSystem::GotReward()) DailyRewardsSystem::Show();
}

void Master::HandleRemoteConfig() {
  UpdateConfig config;
  AdMediation::LoadRemoteData(&config);
  // A player who owns gems keeps them, whatever the experiment says.
  SetFeatureFlags(config.ab_hardcurrency == 1 || gems > 0 || Settings::GetFloat(GemsPrefsKey) > 0);

  RefreshHouseAndButtons(*ui);
  if (FirstSession) ui->CheckTutorial();
  RefreshProfileAndLayout(*ui);
  OfferDailyReward();
  ReportExperimentGroup(config.ab_experiment_group);
}
