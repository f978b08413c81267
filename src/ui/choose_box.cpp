/*
 * Fills and styles a single reusable dialog. The three Show methods all end in Fill, which picks
 * the buttons for the given count, binds their actions, places the texts and resets the styling,
 * so style calls must come after a Show method. A pinned dialog ignores both filling and closing
 * until it is unpinned. Buttons are handled as slots, each a button with its image and label, so
 * that layout and styling can loop over them.
 */
#include "ui/choose_box.h"

#include <array>

#include "core/localization.h"
#include "ui/tutorial/tutorial_controller.h"
#include "ui/ui_handler.h"

namespace {

using MessageOrientation = ChooseBox::MessageOrientation;

constexpr float kFocusDelay = 1;

// A warning line takes its own layout only under a title.
MessageOrientation MessageLayout(bool hasTitle, bool hasButtons, bool hasInput, bool hasWarning) {
  // The order decides: a dialog with a title, an input field and a warning gets the warning
  // layout. An input dialog without a title still gets the titled layout, which fits Fill, as that
  // shows the title parts for every input dialog.
  if (hasTitle && hasWarning) return MessageOrientation::TitleAndButtonsAndWarning;
  if (hasInput) return MessageOrientation::TitleAndButtonsAndInput;
  if (!hasTitle) {
    return hasButtons ? MessageOrientation::NoTitleAndButtons : MessageOrientation::NoTitleNoButtons;
  }
  return hasButtons ? MessageOrientation::TitleAndButtons : MessageOrientation::TitleNoButtons;
}

}  // namespace

void ChooseBox::Show(const std::string& title, const std::string& message,
                     const std::vector<DialogButton>& buttons, const DialogOptions& options) {
  Fill(title, message, buttons, options, false);
}

void ChooseBox::ShowNoButtons(const std::string& title, const std::string& message,
                              const DialogOptions& options) {
  Fill(title, message, {}, options, false);
}

void ChooseBox::ShowInputField(const std::string& title, const std::string& message,
                               const DialogButton& button, const DialogOptions& options) {
  Fill(title, message, {button}, options, true);
}

void ChooseBox::Fill(const std::string& title, const std::string& message,
                     const std::vector<DialogButton>& buttons, const DialogOptions& options, bool withInput) {
  // Leaves before the counter rises, so a caller comparing showing() sees that its request did not
  // take the dialog.
  if (pinned_) return;
  ++showing_;
  node().Show();
  // Filled anew while shown, it may hold something else under the player's finger.
  if (tapGuard) tapGuard->Opened();
  blocker->SetActive(options.showBlocker);
  // Holds either as many slots as there are buttons or none, so indexing buttons by slot stays in
  // range.
  const std::vector<Slot> slots = SwitchButtonLayout(buttons.size());
  titleText->SetText(TryGetLocalized(title));
  mainMessageText->SetText(TryGetLocalized(message));
  for (std::size_t i = 0; i < slots.size(); ++i) {
    slots[i].label.SetText(TryGetLocalized(buttons[i].text));
    // The slots are reused, so the previous dialog's action has to go even when the new button
    // brings none.
    slots[i].button.onClick.Clear();
    if (buttons[i].action) slots[i].button.onClick.Subscribe(buttons[i].action);
  }

  const bool hasTitle = !title.empty();
  ToggleTitle(hasTitle || withInput);
  SwitchMessageOrientation(MessageLayout(hasTitle, !slots.empty(), withInput, !options.warningText.empty()));
  SwitchOrientation(options.orientation);
  inputField->node().SetActive(withInput);
  inputField->onSubmit.Clear();
  if (withInput) inputField->SetText("");
  // On a keyboard, Enter answers the dialog as its one button would.
  if (withInput && !buttons.empty() && buttons.front().action)
    inputField->onSubmit.Subscribe(buttons.front().action);

  ResetStyling();
  // Three buttons or an input field rule the icon out; the empty sprite passed instead hides it.
  const bool takesIcon = !withInput && (slots.size() == 1 || slots.size() == 2);
  // Must follow SwitchMessageOrientation, because an icon moves the message to a place of its own.
  ShowIcon(takesIcon ? options.iconSprite : Sprite());
  closeButtonObject->SetActive(withInput && options.showCloseButton);
  ShowWarningLine(options);
  leftButtonSpinningWheel->Hide();
  // Raised last, so that listeners find the dialog complete.
  OnFilled.Raise();
}

// The order matters: SwitchButtonLayout matches these slots by position with its table, and Fill
// gives out the buttons in the same order, left to right.
std::vector<ChooseBox::Slot> ChooseBox::AllSlots() const {
  return {{*centerButton, *centerImageButton, *centerText},
          {*leftButton, *leftImageButton, *leftText},
          {*rightButton, *rightImageButton, *rightText},
          {*triButtonLeft, *triButtonImageLeft, *triButtonLeftText},
          {*triButtonCenter, *triButtonImageCenter, *triButtonCenterText},
          {*triButtonRight, *triButtonImageRight, *triButtonRightText}};
}

std::vector<ChooseBox::Slot> ChooseBox::SwitchButtonLayout(std::size_t count) {
  // Gives for each slot the button count at which it shows. A count of 2 matches positions 1 and
  // 2, the left and right buttons; 0 or more than 3 matches nothing and hides them all.
  constexpr std::array<std::size_t, 6> kLayoutOfSlot{1, 2, 2, 3, 3, 3};
  const std::vector<Slot> all = AllSlots();
  std::vector<Slot> shown;
  for (std::size_t i = 0; i < all.size(); ++i) {
    const bool inLayout = kLayoutOfSlot.at(i) == count;
    all[i].button.node().SetActive(inLayout);
    if (inLayout) shown.push_back(all[i]);
  }
  return shown;
}

void ChooseBox::ToggleTitle(bool shown) {
  for (const Handle<Node>& part : titleObjects) part->SetActive(shown);
}

void ChooseBox::SwitchMessageOrientation(MessageOrientation orientation) {
  if (rectTrans) UIHandler::SwitchOrientation(messageTextRT, GetRectForOrientation(orientation));
}

void ChooseBox::SwitchOrientation(BoxOrientation orientation) {
  UIHandler::SwitchOrientation(rectTrans, GetRectForOrientation(orientation));
}

// Undoes what the last caller styled. The gray frames are set last, so they win over any that
// ChangeColor may have put on.
void ChooseBox::ResetStyling() {
  ChangeColor(defaultColor, false);
  ChangeAllButtonsColor(defaultButtonColor);
  ChangeAllButtonTextColor(defaultButtonTextColor);
  SwitchButtonsToRegular();
  SwitchPanelsToRegular();
}

void ChooseBox::ShowIcon(const Sprite& icon) {
  iconObject->SetActive(static_cast<bool>(icon));
  if (!icon) return;
  iconImage->SetSprite(icon);
  UIHandler::SwitchOrientation(messageTextRT, iconTextOrientation);
}

void ChooseBox::ShowWarningLine(const DialogOptions& options) {
  warningObject->SetActive(!options.warningText.empty());
  if (options.warningText.empty()) return;
  warningText->SetText(TryGetLocalized(options.warningText));
  warningImage->SetSprite(options.warningSprite);
}

void ChooseBox::Close() {
  // CloseRetainGrayer checks this too, but without a check here the grayer would go off behind a
  // dialog that stays open.
  if (pinned_) return;
  CloseRetainGrayer();
  if (TutorialController::instance) TutorialController::instance->ToggleGrayer(false);
}

void ChooseBox::CloseRetainGrayer() {
  if (pinned_) return;
  blocker->Hide();
  node().Hide();
}

// Unpin only drops the flag, so the blocker shown here stays until the dialog is next filled or
// closed.
void ChooseBox::Pin() {
  blocker->Show();
  pinned_ = true;
}

std::string ChooseBox::GetInputFieldText() const { return inputField->text(); }

void ChooseBox::FocusInputField() { StartSequence(FocusInputDelay()); }

Sequence ChooseBox::FocusInputDelay() {
  co_await Seconds(kFocusDelay);
  // The field may have gone during the wait, hence the second look at the handle.
  if (inputField) inputField->Select();
}

// Restyles the left button, which shows only in the layout of two; a lone button sits in the
// center slot and keeps its look.
void ChooseBox::StyleAsRewardedVideo() {
  ChangeLeftButtonColor(rvButtonColor);
  ChangeLeftButtonTextColor(rvButtonTextColor);
}

void ChooseBox::StyleAsPurchase(bool forceNoCloseButton) {
  ChangeColor(IAPPopupColor, forceNoCloseButton);
  ChangeLeftButtonColor(iapButtonColor);
  ChangeLeftButtonTextColor(iapButtonTextColor);
}

void ChooseBox::ShowCloseButton() {
  if (!pinned_) closeButtonObject->Show();
}

// The color works as a key and not as a tint: only IAPPopupColor does anything, bringing the
// purple frames and, unless forbidden, the close button.
void ChooseBox::ChangeColor(Color color, bool forceNoCloseButton) {
  if (pinned_ || color != IAPPopupColor) return;
  SetFrames(purpleFrameLightSprite, purpleFrameDarkSprite);
  if (!forceNoCloseButton) ShowCloseButton();
}

// Here too the color selects a sprite, and one that matches neither leaves the button as it was.
// The right button, by contrast, is really tinted.
void ChooseBox::ChangeLeftButtonColor(Color color) {
  if (color == iapButtonColor) leftImageButton->SetSprite(iapButtonSprite);
  if (color == rvButtonColor) leftImageButton->SetSprite(rvButtonSprite);
}

void ChooseBox::ChangeLeftButtonTextColor(Color color) { leftText->SetColor(color); }

void ChooseBox::ChangeRightButtonColor(Color color) { rightImageButton->SetColor(color); }

void ChooseBox::ChangeRightButtonTextColor(Color color) { rightText->SetColor(color); }

void ChooseBox::ChangeAllButtonsColor(Color color) {
  // Covers the hidden slots as well, so no layout keeps an old tint.
  for (const Slot& slot : AllSlots()) slot.image.SetColor(color);
}

void ChooseBox::ChangeAllButtonTextColor(Color color) {
  for (const Slot& slot : AllSlots()) slot.label.SetColor(color);
}

void ChooseBox::SwitchButtonsToRegular() {
  for (const Slot& slot : AllSlots()) slot.image.SetSprite(regButtonSprite);
}

void ChooseBox::SwitchPanelsToRegular() { SetFrames(grayFrameLightSprite, grayFrameDarkSprite); }

void ChooseBox::SetFrames(const Sprite& light, const Sprite& dark) {
  topBGImage->SetSprite(light);
  midBGImage->SetSprite(dark);
  bottomBGImage->SetSprite(light);
}

Handle<Node> ChooseBox::GetRectForOrientation(BoxOrientation orientation) const {
  switch (orientation) {
    case BoxOrientation::Top:
      return topOrientation;
    case BoxOrientation::Bottom:
      return bottomOrientation;
    case BoxOrientation::MidSmall:
      return midSmallOrientation;
    case BoxOrientation::TopSmall:
      return topSmallOrientation;
    case BoxOrientation::BottomSmall:
      return bottomSmallOrientation;
    // Mid ends up here.
    default:
      return midOrientation;
  }
}

Handle<Node> ChooseBox::GetRectForOrientation(MessageOrientation orientation) const {
  switch (orientation) {
    case MessageOrientation::TitleNoButtons:
      return messageRectTitleNoButtons;
    case MessageOrientation::NoTitleAndButtons:
      return messageRectNoTitleAndButtons;
    case MessageOrientation::NoTitleNoButtons:
      return messageRectNoTitleNoButtons;
    case MessageOrientation::TitleAndButtonsAndInput:
      return messgaeRectTitleAndButtonsAndInput;
    case MessageOrientation::TitleAndButtonsAndWarning:
      return messgaeRectTitleAndButtonsAndWarning;
    // TitleAndButtons ends up here.
    default:
      return messageRectTitleAndButtons;
  }
}

std::string ChooseBox::TryGetLocalized(const std::string& textOrKey) {
  return LocalizationUtils::TryGetLocalized(textOrKey);
}
