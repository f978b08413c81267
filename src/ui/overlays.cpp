// What UIHandler lays over the screens: the dialog, the toast, the warning box and the input blocker.
#include "core/localized_text.h"
#include "core/master.h"
#include "ui/choose_box.h"
#include "ui/ui_handler.h"
#include "ui/vibration_handler.h"

namespace {

constexpr float kToastPadding = 25;
constexpr float kToastLineHeight = 100;
// How far below the top edge a toast of no lines has its centre.
constexpr float kToastDrop = 305;
// A toast of two lines stays for one second before it begins to fade.
constexpr float kToastSecondsPerLine = 0.5f;
constexpr float kToastFadeSeconds = 0.05f;
// From an alpha of 1 this takes about 20 steps of 0.05 seconds, so the fade lasts about one
// second.
constexpr float kToastFadeStep = 0.05f;

}  // namespace

void UIHandler::Choice(const std::string& title, const std::string& msg,
                       const std::vector<DialogButton>& buttons, const DialogOptions& options) {
  chooseBox->Show(title, msg, buttons, options);
}

void UIHandler::ChoiceNoButtons(const std::string& title, const std::string& msg,
                                const DialogOptions& options) {
  chooseBox->ShowNoButtons(title, msg, options);
}

void UIHandler::ChoiceWithInput(const std::string& title, const std::string& msg, const DialogButton& center,
                                const DialogOptions& options) {
  chooseBox->ShowInputField(title, msg, center, options);
}

// The action runs before the box closes, so a dialog that the action opens in the same box would
// be closed right away. Such actions must close the box themselves first, as those of the prestige
// screen do. The action must not be empty, since calling an empty std::function throws.
DialogButton UIHandler::ClosingButton(std::string text, std::function<void()> action) const {
  return {std::move(text), [box = chooseBox, action = std::move(action)] {
            action();
            box->Close();
          }};
}

DialogButton UIHandler::CloseButton(std::string text) const {
  return {std::move(text), [box = chooseBox] { box->Close(); }};
}

std::string UIHandler::VideoLabel(const std::string& key) {
  return Master::VideoAdTMPSprite + " " + LocalizationUtils::Get(key);
}

void UIHandler::FocusChoiceInput() { chooseBox->FocusInputField(); }

// Grows the toast downwards while its top edge stays put. One line gives a height of 125 and a
// centre at -355, two lines give 225 and -405; in both cases the top is at -292.5.
void UIHandler::Message(const std::string& msg, int lines) {
  const auto lineCount = static_cast<float>(lines);
  messageBox->SetHeight(kToastPadding + kToastLineHeight * lineCount);
  messageBox->SetAnchoredPosition(
      {messageBox->AnchoredPosition().x, -kToastDrop - kToastLineHeight / 2 * lineCount});
  msgText->SetText(LocalizationUtils::TryGetLocalized(msg));
  messageBox->Show();
  // The previous toast may have been partly faded when this one arrived.
  messageCG->SetAlpha(1);
  // Stops the timer of an earlier toast, which would otherwise go on fading this one before its
  // time.
  CancelInvoke("FadeMessage");
  InvokeRepeating("FadeMessage", kToastSecondsPerLine * lineCount, kToastFadeSeconds,
                  [this] { FadeMessage(); });
}

// One tick of the timer that Message starts. The first tick that finds the alpha used up stops the
// timer and hides the box, so the hiding comes one tick after the last step.
void UIHandler::FadeMessage() {
  if (messageCG->alpha() > 0) {
    messageCG->SetAlpha(messageCG->alpha() - kToastFadeStep);
    return;
  }
  CancelInvoke("FadeMessage");
  messageBox->Hide();
}

void UIHandler::Prompt(const std::string& title, const std::string& message, const std::string& buttonText) {
  warningBox->Show();
  // The guard is optional, and is told of the opening each time the box is shown.
  if (auto* guard = warningBox->Get<TapGuard>()) guard->Opened();
  waringTitle->SetText(LocalizationUtils::TryGetLocalized(title));
  warningText->SetText(LocalizationUtils::TryGetLocalized(message));
  warningButtonText->SetText(LocalizationUtils::TryGetLocalized(buttonText));
  // Drops the action of the previous prompt, which would otherwise run again from this one.
  warningButton->onClick.Clear();
}

void UIHandler::PromptBoxWithAction(const std::string& title, const std::string& message,
                                    const std::string& buttonText, std::function<void()> buttonAction) {
  // Has to come before the subscription, because Prompt clears the button's handlers.
  Prompt(title, message, buttonText);
  warningButton->onClick.Subscribe(std::move(buttonAction));
}

void UIHandler::CloseWarning() { warningBox->Hide(); }

void UIHandler::BlockInput() { blocker->Show(); }

void UIHandler::UnblockInput() { blocker->Hide(); }

void UIHandler::Cheater() {
  BlockInput();
  cheaterPanel->Show();
}

// Flips the setting, then shows it and stores it as 1 or 0. The label is written from the flag, so
// the flag must change first.
void UIHandler::PressToggleVibeButton() {
  VibrationHandler::VibrationsOn = !VibrationHandler::VibrationsOn;
  UpdateToggleVibeButton();
  Settings::SetInt(VibrationHandler::kSettingsKey, VibrationHandler::VibrationsOn ? 1 : 0);
}

void UIHandler::UpdateToggleVibeButton() {
  TextExtensions::SetLocalizedKeyword(
      vibeToggleText, VibrationHandler::VibrationsOn ? "SETTINGS_HAPTICS_ON" : "SETTINGS_HAPTICS_OFF");
}
