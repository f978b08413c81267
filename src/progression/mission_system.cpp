/*
 * Moves the player through a list of missions and hands out their rewards. The current mission is
 * the first that is not both complete and collected; the main button, the menu and the claim look
 * it up afresh, so no position is stored. Reported actions enter through LogAction, go to Check
 * and redraw the display if something counted. A claim collects the reward, redraws for the
 * mission that follows and then reports the one just claimed. The number of claims is kept apart,
 * in the settings.
 */
#include "progression/mission_system.h"

#include <algorithm>
#include <map>

#include "core/localization.h"
#include "core/master.h"
#include "services/adjust_handler.h"
#include "services/delta_dna_handler.h"
#include "ui/ui_handler.h"
#include "ui/vibration_handler.h"
#include "ui/widgets/color_pulse.h"

using Orvia::Mission;
using Orvia::OrviaReward;

namespace {

// By the number of claims made before the one that reaches it.
const std::map<int, AdjustHandler::Token*> kClaimMilestones = {{4, &AdjustHandler::mission_complete_5},
                                                               {9, &AdjustHandler::mission_complete_10},
                                                               {14, &AdjustHandler::mission_complete_15},
                                                               {19, &AdjustHandler::mission_complete_20},
                                                               {29, &AdjustHandler::mission_complete_30}};

std::string Whole(double number) { return Culture::Current().Grouped(number); }

double CashRewardOf(const Mission& mission) {
  // A mission without a cash reward counts as 0, so the text, the message and the report need no
  // test of their own.
  const OrviaReward* cash = mission.GetRewardByType(OrviaReward::Type::Cash);
  return cash == nullptr ? 0 : cash->amount;
}

std::string RewardText(const Mission& mission) {
  std::string text = LocalizationUtils::GetWithParams(
      "MISSION_MENU_REWARD", {{"$", Master::InGameCurrencySymbol}, {"number", Whole(CashRewardOf(mission))}});
  const OrviaReward* gems = mission.GetRewardByType(OrviaReward::Type::Gems);
  // Gems are named only while their feature is on; the cash part is shown in either case.
  if (gems != nullptr && Master::GemsUpdate) {
    text += " <size=60%>&</size> <size=120%>" + Master::GemsTMPSpriteBlack + "</size>" + Whole(gems->amount);
  }
  return text;
}

void ShowClaimFeedback(double cash) {
  VibrationHandler::TriggerHaptic(HapticKind::MediumImpact);
  if (!UIHandler::instance) return;
  UIHandler::instance->Message(LocalizationUtils::GetWithMoney("MESSAGE_CLAIMED_AS_REWARD", cash), 1);
  UIHandler::instance->PushCashParticle();
}

void ReportClaim(const Mission& mission, int index) {
  Master::FireDDNAEconomyEvent("cash", CashRewardOf(mission), Master::EconomyEventSourceType::earned,
                               "mission_reward", "none");
  DeltaDNAHandler::LogEvent(GameEvent{
      "missions_completed",
      {{"mission_name", mission.label}, {"mission_level", index}, {"player_level", Master::PlayerLevel()}}});
}

}  // namespace

void MissionSystem::OnCreate() { BecomeInstance(instance); }

void MissionSystem::OnStart() { UpdateButtonText(); }

void MissionSystem::LogAction(const std::string& action) {
  if (instance) instance->CompleteAction(action);
}

void MissionSystem::CompleteAction(const std::string& action) {
  if (!Master::MissionSystemUpdate) return;
  bool counted = false;
  if (retroactiveProgress) {
    // Later missions count the action too. The |= runs Check on each of them, where || would stop
    // at the first that counted.
    for (Mission& mission : missions) counted |= mission.Check(action);
  } else if (Mission* current = GetCurrentMission()) {
    counted = current->Check(action);
  }
  if (counted) RefreshAfterProgress();
}

void MissionSystem::RefreshAfterProgress() {
  UpdateButtonText();
  if (missionMenuObject->IsShown()) UpdateMissionMenu();
}

Mission* MissionSystem::GetCurMission() { return instance ? instance->GetCurrentMission() : nullptr; }

Mission* MissionSystem::GetCurrentMission() {
  int index = 0;
  return GetCurrentMission(index);
}

Mission* MissionSystem::GetCurrentMission(int& index) {
  // A mission that is complete but unclaimed stays current and holds back the next. With the first
  // two of three complete and collected, the index is 2; with all three, it is -1 and the pointer
  // null.
  const auto found = std::ranges::find_if(
      missions, [](const Mission& mission) { return !(mission.complete && mission.collected); });
  index = found == missions.end() ? -1 : static_cast<int>(found - missions.begin());
  return found == missions.end() ? nullptr : &*found;
}

void MissionSystem::LoadMissions(const std::vector<Mission>& saved) {
  for (const Mission& row : saved) {
    // Matched by label, so saved missions that are gone are skipped and new ones keep their
    // starting values. Goals and rewards come from the list here, not from the save.
    const auto mission = std::ranges::find(missions, row.label, &Mission::label);
    if (mission == missions.end()) continue;
    mission->count = row.count;
    mission->complete = row.complete;
    mission->collected = row.collected;
  }
  UpdateButtonText();
}

void MissionSystem::ClaimMissionReward() { Claim(false); }

void MissionSystem::ClaimDoubleMissionReward() { Claim(true); }

void MissionSystem::Claim(bool offerDouble) {
  int index = 0;
  // Pointer and index are taken before collecting; once the reward is collected, a new lookup
  // would give the next mission, and the report would name the wrong one.
  Mission* mission = GetCurrentMission(index);
  if (mission == nullptr || !mission->complete) return;

  mission->CollectReward();
  UpdateMissionMenu();
  UpdateButtonText();
  ShowClaimFeedback(CashRewardOf(*mission));
  if (offerDouble && Master::instance) Master::instance->ShowMissionClaimBonusRV(mission);
  ReportClaim(*mission, index);
  RecordMissionClaim();
}

void MissionSystem::RecordMissionClaim() {
  const int claims = Settings::GetInt(kClaimCountKey);
  Settings::SetInt(kClaimCountKey, DeltaDNAHandler::ConvertToInt(claims + 1.0));
  // Looks up the count from before this claim: the fifth claim reads 4 and sends the event for 5,
  // while the sixth reads 5 and finds nothing.
  const auto milestone = kClaimMilestones.find(claims);
  if (milestone != kClaimMilestones.end()) AdjustHandler::SendEvent(*milestone->second);
}

void MissionSystem::UpdateButtonText() {
  const Mission* mission = GetCurrentMission();
  const float progress = mission == nullptr ? 0 : mission->GetProgress();
  const bool claimable = progress >= 1;
  mainButtonProgFill->SetFill(progress);
  mainButtonProgPulser->on = claimable;
  if (claimable) {
    mainButtonText->SetText(LocalizationUtils::Get("MISSION_MENU_CLAIM"));
    return;
  }
  mainButtonText->SetText(mission == nullptr ? "-" : Whole(progress * 100) + "%");
  // A pulse that is switched off may leave its colour behind, so the resting colours are set
  // again. While a claim waits, the early return above skips this.
  mainButtonTextPulse->on = false;
  mainButtonText->SetColor(kWhite);
  mainButtonProgFill->SetColor(mainButtonProgColor);
}

void MissionSystem::UpdateMissionMenu() {
  const Mission* mission = GetCurrentMission();
  // Comes before the null check so that the buttons are switched off when no mission is left.
  EnableClaimButtons(mission != nullptr && mission->complete);
  if (mission == nullptr) {
    missionNameText->SetText(LocalizationUtils::Get("MISSIONS_NONE"));
    missionProgFill->SetFill(0);
    missionProgressText->SetText("-/-");
    missionRewardText->SetText("-");
    return;
  }
  missionNameText->SetText(LocalizationUtils::Get(mission->description));
  missionProgFill->SetFill(mission->GetProgress());
  missionProgressText->SetText(Whole(mission->count) + "/" + Whole(mission->countGoal));
  missionRewardText->SetText(RewardText(*mission));
}

void MissionSystem::EnableClaimButtons(bool enabled) {
  const auto enable = [enabled](Button& button, Image& face, PulseColorUI& pulse) {
    button.SetInteractable(enabled);
    pulse.on = enabled;
    // A disabled button is painted black; an enabled one gets its colour from the pulse.
    if (!enabled) face.SetColor(kBlack);
  };
  enable(*missionClaimButton, *missionClaimButtonImage, *missionClaimButtonImagePulse);
  enable(*missionDoubleClaimButton, *missionDoubleClaimButtonImage, *missionDoubleClaimButtonImagePulse);
}
