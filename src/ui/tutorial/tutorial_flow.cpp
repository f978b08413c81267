/*
 * Moves through the steps of a tutorial by changing currentIndex and asking TutorialController to
 * draw, wait or end. Stepping past the last dialogue, or back before the first, ends the flow.
 */
#include "ui/tutorial/tutorial_flow.h"

#include <algorithm>

#include "core/localization.h"
#include "core/master.h"
#include "ui/tutorial/tutorial_controller.h"

std::string TutorialDialogue::GetLocalizedMessage() const {
  return LocalizationUtils::GetWithParamList(message, messageParams);
}

bool TutorialFlow::IndexInRange() const { return currentIndex >= 0 && currentIndex < std::ssize(dialogues); }

TutorialDialogue* TutorialFlow::GetCurrentDialogue() {
  return IndexInRange() ? &dialogues.at(currentIndex) : nullptr;
}

TutorialDialogue* TutorialFlow::GetDialogueByName(const std::string& name) {
  const auto found = std::ranges::find(dialogues, name, &TutorialDialogue::title);
  return found == dialogues.end() ? nullptr : &*found;
}

void TutorialFlow::AdvanceFlow(bool delayComplete) {
  ++currentIndex;
  const TutorialDialogue* step = GetCurrentDialogue();
  if (step == nullptr) {
    TutorialController::instance->EndFlow();
  } else if (step->useAdvanceDelay && !delayComplete) {
    // The index goes back so that the step on screen stays current during the wait: moving from 2
    // to a delayed 3, it reads 3 and then 2 again. A later call with delayComplete set reaches 3
    // and shows it without another wait.
    --currentIndex;
    TutorialController::instance->AdvanceAfter(step->advanceDelay);
  } else {
    DisplayCurrentDialogue();
  }
}

void TutorialFlow::RegressFlow() {
  --currentIndex;
  if (IndexInRange()) {
    DisplayCurrentDialogue();
  } else {
    TutorialController::instance->EndFlow();
  }
}

void TutorialFlow::DisplayCurrentDialogue() {
  TutorialDialogue* step = GetCurrentDialogue();
  if (!Master::instance || step == nullptr) return;
  OnDisplayDialogue.Raise(*step);
  TutorialController::instance->Draw(*step);
}
