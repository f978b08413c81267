/*
 * Starts, advances and ends the tutorial's flows, and reports each of these moves to analytics. A
 * flow is found by name through an index into tutorialFlows, and currentFlow_ then points into
 * that list until the flow ends or another replaces it. The flow itself picks the step; the
 * controller keeps the clock from which a step's duration is taken. A serial number ties delayed
 * advances to the step that asked for them.
 */
#include "ui/tutorial/tutorial_controller.h"

#include "core/master.h"
#include "progression/daily_rewards_system.h"
#include "services/delta_dna_handler.h"
#include "services/game_services_handler.h"
#include "ui/choose_box.h"
#include "ui/ui_handler.h"

namespace {

constexpr int kReportedFlowVersion = 1;

}  // namespace

void UIHandler::CheckTutorial() {
  if (TutorialController::instance) TutorialController::instance->StartFlow(TutorialController::kMainFlow);
}

void TutorialController::OnCreate() { BecomeInstance(instance); }

void TutorialController::Initialize() {
  tutFlowNameDict_.clear();
  for (std::size_t index = 0; index < tutorialFlows.size(); ++index) {
    // emplace keeps an existing key, so of two flows with the same name the first is the one
    // found.
    tutFlowNameDict_.emplace(tutorialFlows[index].flowName, index);
  }
  Initialized = true;
}

TutorialFlow* TutorialController::GetFlow(const std::string& flowName) {
  // The index is built on first use, so a flow can be asked for before anyone has called
  // Initialize.
  if (!Initialized) Initialize();
  const auto found = tutFlowNameDict_.find(flowName);
  return found == tutFlowNameDict_.end() ? nullptr : &tutorialFlows.at(found->second);
}

void TutorialController::StartFlow(const std::string& flowName) { StartFlow(GetFlow(flowName)); }

void TutorialController::StartFlow(TutorialFlow* flow) {
  if (!Initialized) Initialize();
  if (flow == nullptr) return;
  // The flow is made current before its step is displayed, because a step's automatic actions may
  // call MoveNext, which does nothing without a current flow.
  InFlow = true;
  currentFlow_ = flow;
  flow->Reset();
  flow->DisplayCurrentDialogue();
  Master::LogEvent("tutorial_start", {{"name", flow->flowName}});
  // The index counts from 0 and the report from 1, so index 0 is sent as step 1. No time has been
  // spent yet.
  ReportStep(flow->currentIndex + 1, false, 0);
  lastStepStartedTime_ = DateTime::UtcNow();
}

void TutorialController::MoveNext() {
  if (currentFlow_ == nullptr) return;
  currentFlow_->AdvanceFlow(false);
  // Advancing may have ended the flow or taken the index past its steps, so the pointer is read
  // again. There is then no new step to report.
  if (currentFlow_ == nullptr || !currentFlow_->IndexInRange()) return;
  // The number is that of the step just reached, but the seconds are those spent in the one
  // before. The clock must therefore restart after the report, not before it.
  ReportStep(currentFlow_->currentIndex + 1, false, SecondsInStep());
  lastStepStartedTime_ = DateTime::UtcNow();
}

void TutorialController::MoveBack() {
  if (currentFlow_ != nullptr) currentFlow_->RegressFlow();
}

void TutorialController::EndFlow() {
  if (!Master::instance) return;
  // Makes any advance still waiting stale. This and the clearing below happen even when no flow is
  // running.
  ++stepSerial_;
  ClearAllHighlightsAndHands(false);
  Master::instance->ui->chooseBox->Close();
  if (currentFlow_ == nullptr) return;

  Master::LogEvent("tutorial_end", {{"name", currentFlow_->flowName}});
  GameServicesHandler::SubmitAchievement(AchievementNames::FirstSteps);
  // Has to come before the reset, which would lose the index, and while currentFlow_ is set,
  // without which ReportStep sends nothing. There is no added 1 here: an index that has run past
  // the last of five steps is already 5.
  ReportStep(currentFlow_->currentIndex, true, SecondsInStep());
  if (currentFlow_->flowName == kPiggyBankFlow) Master::instance->ShowReviewPrompt();

  InFlow = false;
  currentFlow_->Reset();
  currentFlow_ = nullptr;
}

void TutorialController::OpenDailyRewards() { DailyRewardsSystem::Show(); }

Sequence TutorialController::DelayedAction(float time, std::function<void()> onComplete) {
  co_await Seconds(time);
  if (onComplete) onComplete();
}

// While waiting_ is set, OnFrame leaves the step alone. The serial is copied now and compared
// later: if it was 4 and another step has since made it 5, the advance is dropped instead of
// skipping the newer step.
void TutorialController::AdvanceAfter(float seconds) {
  waiting_ = true;
  StartSequence(DelayedAction(seconds, [this, serial = stepSerial_] {
    if (serial == stepSerial_ && currentFlow_ != nullptr) currentFlow_->AdvanceFlow(true);
  }));
}

double TutorialController::SecondsInStep() const {
  return (DateTime::UtcNow() - lastStepStartedTime_).TotalSeconds();
}

void TutorialController::ReportStep(int step, bool complete, double seconds) const {
  if (currentFlow_ == nullptr) return;
  const TutorialDialogue* current = currentFlow_->GetCurrentDialogue();
  DeltaDNAHandler::LogEvent(GameEvent{"ftue_flow",
                                      {{"ftue_name", currentFlow_->flowName},
                                       {"ftue_version", kReportedFlowVersion},
                                       {"ftue_step", step},
                                       {"ftue_step_name", current == nullptr ? "unknown" : current->title},
                                       {"ftue_complete_flag", complete},
                                       {"ftue_duration", DeltaDNAHandler::ConvertToInt(seconds)}}});
}
