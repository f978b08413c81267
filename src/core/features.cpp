// Master: switching features on and off, at start-up and again when the remote configuration arrives.
#include "core/master.h"
#include "monetization/ad_mediation.h"
#include "progression/daily_rewards_system.h"
#include "services/delta_dna_handler.h"
#include "services/pelk_analytics.h"
#include "ui/ui_handler.h"

namespace {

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

void OfferDailyReward() {
  if (!Master::FirstSession && !DailyRewardsSystem::GotReward()) DailyRewardsSystem::Show();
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
