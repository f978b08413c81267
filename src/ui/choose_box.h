// The game's one modal dialog. It has no queue and never closes itself: its buttons' actions do.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "ui/dialog.h"

class ChooseBox : public Component {
 public:
  using BoxOrientation = ::BoxOrientation;
  enum class MessageOrientation {
    TitleAndButtons,
    TitleNoButtons,
    NoTitleAndButtons,
    NoTitleNoButtons,
    TitleAndButtonsAndInput,
    TitleAndButtonsAndWarning,
  };

  // Each shows the dialog and replaces all that it held.
  void Show(const std::string& title, const std::string& message, const std::vector<DialogButton>& buttons,
            const DialogOptions& options);
  void ShowNoButtons(const std::string& title, const std::string& message, const DialogOptions& options);
  void ShowInputField(const std::string& title, const std::string& message, const DialogButton& button,
                      const DialogOptions& options);
  bool IsOpen() const { return node().IsActive(); }
  // Rises each time the dialog is filled, so that a caller can tell whether it still holds the dialog.
  int showing() const { return showing_; }
  void Close();
  void CloseRetainGrayer();

  // While pinned, the dialog blocks the screen behind it, and nothing replaces, restyles or closes it.
  void Pin();
  void Unpin() { pinned_ = false; }

  std::string GetInputFieldText() const;
  void FocusInputField();

  // Styling lasts until the dialog is filled again.
  void StyleAsRewardedVideo();
  void StyleAsPurchase(bool forceNoCloseButton = false);
  void ShowCloseButton();
  void ChangeColor(Color color, bool forceNoCloseButton);
  void ChangeLeftButtonColor(Color color);
  void ChangeLeftButtonTextColor(Color color);
  void ChangeRightButtonColor(Color color);
  void ChangeRightButtonTextColor(Color color);
  void ChangeAllButtonsColor(Color color);
  void ChangeAllButtonTextColor(Color color);
  void SwitchButtonsToRegular();
  void SwitchPanelsToRegular();

  Handle<Node> GetRectForOrientation(BoxOrientation orientation) const;
  Handle<Node> GetRectForOrientation(MessageOrientation orientation) const;
  static std::string TryGetLocalized(const std::string& textOrKey);

  // After each showing has been given its texts and its place.
  Signal<> OnFilled;

  Handle<Node> rectTrans, blocker;
  // Keeps a dialog that opened by itself from taking a tap that was meant for what lay under it.
  Handle<TapGuard> tapGuard;
  Handle<Text> titleText, mainMessageText;
  std::vector<Handle<Node>> titleObjects;

  Handle<Button> centerButton, leftButton, rightButton, triButtonLeft, triButtonCenter, triButtonRight;
  Handle<Image> centerImageButton, leftImageButton, rightImageButton;
  Handle<Image> triButtonImageLeft, triButtonImageCenter, triButtonImageRight;
  Handle<Text> centerText, leftText, rightText, triButtonLeftText, triButtonCenterText, triButtonRightText;
  Handle<Node> leftButtonSpinningWheel;

  Handle<Node> messageTextRT;
  Handle<Node> messageRectTitleAndButtons, messageRectTitleNoButtons, messageRectNoTitleAndButtons;
  Handle<Node> messageRectNoTitleNoButtons, messgaeRectTitleAndButtonsAndInput;
  Handle<Node> messgaeRectTitleAndButtonsAndWarning, iconTextOrientation;
  Handle<Node> topOrientation, midOrientation, bottomOrientation;
  Handle<Node> topSmallOrientation, midSmallOrientation, bottomSmallOrientation;

  Handle<Node> iconObject, warningObject, closeButtonObject;
  Handle<Image> iconImage, warningImage;
  Handle<Text> warningText;
  Handle<InputField> inputField;

  Color defaultColor, IAPPopupColor;
  Color defaultButtonColor, iapButtonColor, rvButtonColor, gemsButtonColor;
  Color defaultButtonTextColor, iapButtonTextColor, rvButtonTextColor;

  Sprite regButtonSprite, iapButtonSprite, rvButtonSprite;
  Handle<Image> topBGImage, midBGImage, bottomBGImage;
  Sprite grayFrameLightSprite, grayFrameDarkSprite, purpleFrameLightSprite, purpleFrameDarkSprite;
  Sprite piggyBankSprite, happyPillSprite, businessSprite, removeAdsSprite, starterPackSprite;
  Sprite refillSprite, gemsSprite;

 private:
  struct Slot {
    Button& button;
    Image& image;
    Text& label;
  };

  std::vector<Slot> AllSlots() const;
  std::vector<Slot> SwitchButtonLayout(std::size_t count);
  void Fill(const std::string& title, const std::string& message, const std::vector<DialogButton>& buttons,
            const DialogOptions& options, bool withInput);
  void ToggleTitle(bool shown);
  void SwitchMessageOrientation(MessageOrientation orientation);
  void SwitchOrientation(BoxOrientation orientation);
  void ResetStyling();
  void ShowIcon(const Sprite& icon);
  void ShowWarningLine(const DialogOptions& options);
  void SetFrames(const Sprite& light, const Sprite& dark);
  Sequence FocusInputDelay();

  bool pinned_ = false;
  int showing_ = 0;
};
