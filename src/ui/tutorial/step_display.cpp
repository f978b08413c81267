// Puts a step on screen and keeps it there. The tutorial shares the one dialog with the rest of the game: a
// step gives way to any other use of it, such as a death or an offer, and comes back when that is over.
#include "core/master.h"
#include "ui/choose_box.h"
#include "ui/tutorial/tutorial_controller.h"
#include "ui/ui_handler.h"

namespace {

UIHandler& Ui() { return *Master::instance->ui; }

DialogButton ToDialogButton(const TutorialButton& button) {
  return {button.text, [action = button.action] { action.Invoke(); }};
}

// None when the present buttons leave a gap, for which the dialog has no layout.
std::optional<std::vector<DialogButton>> DialogButtons(const TutorialDialogue& step) {
  std::vector<DialogButton> buttons;
  bool gap = false;
  for (const TutorialButton* button : {&step.leftButton, &step.rightButton, &step.farRightButton}) {
    if (!button->IsPresent()) {
      gap = true;
    } else if (gap) {
      return std::nullopt;
    } else {
      buttons.push_back(ToDialogButton(*button));
    }
  }
  return buttons;
}

void OpenDialog(const TutorialDialogue& step) {
  const DialogOptions options{.showBlocker = step.blockInput, .orientation = step.boxOrientation};
  if (step.inputField) {
    Ui().ChoiceWithInput(step.titleLocalized(), step.GetLocalizedMessage(), ToDialogButton(step.leftButton),
                         options);
    return;
  }
  const auto buttons = DialogButtons(step);
  if (!buttons) return;
  const std::string title = step.supressTitle ? "" : step.titleLocalized();
  if (buttons->empty()) {
    Ui().ChoiceNoButtons(title, step.GetLocalizedMessage(), options);
  } else {
    Ui().Choice(title, step.GetLocalizedMessage(), *buttons, options);
  }
}

bool Dims(const TutorialDialogue& step) { return step.grayByItself || step.grayEverythingBut; }

// Its row is missing, and it offers nothing else to tap.
bool IsDeadEnd(const TutorialDialogue& step) {
  return step.ForcesRow() && step.instanceForce.GetForcedRect() == nullptr && !step.leftButton.IsPresent() &&
         !step.screenTapper.active;
}

}  // namespace

void TutorialController::Draw(TutorialDialogue& step) {
  ++stepSerial_;
  waiting_ = false;
  ClearAllHighlightsAndHands(false);
  DrawOverlays(step);
  if (step.noDialogue && step.blockInput) ToggleBlocker(true);
  givenWay_ = OtherDialogIsOpen() && !step.noDialogue;
  if (!givenWay_) Present(step);
  if (IsDeadEnd(step)) AdvanceAfter(0);
  step.autoTriggerActions.Invoke();
}

void TutorialController::DrawOverlays(const TutorialDialogue& step) {
  if (step.grayEverythingBut) GrayEverythingBut(*step.grayEverythingBut);
  if (step.grayByItself) ToggleGrayer(true);
  if (step.forceButton.active) Force(step.forceButton);
  if (step.ForcesRow()) step.instanceForce.Apply();
  if (step.highlightTarget) Highlight(*step.highlightTarget);
  if (step.tappingHandTarget) ShowTappingHand(*step.tappingHandTarget, step.tappingHandOffset);
}

void TutorialController::Present(const TutorialDialogue& step) {
  ChooseBox& dialog = *Ui().chooseBox;
  const bool wasOthers = OtherDialogIsOpen();
  if (!step.noDialogue) {
    OpenDialog(step);
  } else if (!step.noDialogueClose) {
    dialog.CloseRetainGrayer();
  }
  ownDialog_.reset();
  if (dialog.IsOpen() && !wasOthers) ownDialog_ = dialog.showing();
  if (step.screenTapper.active) ActivateScreenTapper(step.screenTapper);
}

bool TutorialController::OtherDialogIsOpen() const {
  const ChooseBox& dialog = *Ui().chooseBox;
  return dialog.IsOpen() && ownDialog_ != dialog.showing();
}

void TutorialController::OnFrame() {
  if (currentFlow_ == nullptr || waiting_ || !Master::instance) return;
  const TutorialDialogue* step = currentFlow_->GetCurrentDialogue();
  if (step == nullptr) return;

  if (OtherDialogIsOpen()) {
    givenWay_ = true;
    // It lies over the dialog, and would take the taps meant for that.
    ToggleScreenTapper(false);
    return;
  }
  // Whoever closes the dialog lifts the dim layer too.
  if (Dims(*step)) ToggleGrayer(true);
  if (givenWay_ || (ownDialog_ && !Ui().chooseBox->IsOpen())) {
    givenWay_ = false;
    Present(*step);
  }
}
