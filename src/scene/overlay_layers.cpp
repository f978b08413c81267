// What is laid over the screens: the dialog, the warning box, the toast, the blockers and the fireworks.
#include <cmath>

#include "scene/screens.h"
#include "scene/stage.h"
#include "scene/theme.h"
#include "ui/choose_box.h"

namespace {

using namespace theme;

constexpr float kBoxWidth = 960;
constexpr float kBoxHeight = 800;
constexpr float kSmallBoxHeight = 500;
constexpr float kBoxCorner = 40;
constexpr float kTitleHeight = 130;
// The strip at the foot that is kept for buttons. The message, the warning line and the input
// field all measure their distance from the bottom by it.
constexpr float kFooterHeight = 176;
constexpr float kMessageSize = 42;
constexpr float kWarningHeight = 72;
// One full turn each second; the sign sets the direction.
constexpr float kSpinnerDegreesPerSecond = -360;

class Spinner : public Component {
  void OnFrame() override {
    // Scaling by the frame's time keeps the speed the same at any frame rate. The remainder keeps
    // the angle small, so that it loses no precision however long the wheel turns: from -270, half
    // a second leads to -450, which is stored as -90.
    node().SetRotation(std::fmod(node().rotation() + kSpinnerDegreesPerSecond * Time::Delta(), 360.0f));
  }
};

// Only the callers that ask for these colours by name ever see them, so all that matters is that they differ.
// The faces are multiplied by the regular buttons' colour, which is white, so that each sprite shows its own.
// The regular face is outlined in teal, so that a button which is not the main one still reads as one to
// press. It holds back some red, so that a button which is coloured pure red can carry white text.
void ChooseLooks(ChooseBox& box) {
  box.defaultColor = kWhite;
  box.IAPPopupColor = kViolet;
  box.defaultButtonColor = kWhite;
  box.iapButtonColor = kDeepViolet;
  box.rvButtonColor = kDeepBlue;
  box.gemsButtonColor = kPaleViolet;
  box.defaultButtonTextColor = kInk;
  box.iapButtonTextColor = kWhite;
  box.rvButtonTextColor = kWhite;

  box.regButtonSprite = "panel/button_dialog";
  box.iapButtonSprite = "panel/button_purchase";
  box.rvButtonSprite = "panel/button_video";
  box.grayFrameLightSprite = "panel/frame_light";
  box.grayFrameDarkSprite = "panel/frame_dark";
  box.purpleFrameLightSprite = "panel/frame_purple_light";
  box.purpleFrameDarkSprite = "panel/frame_purple_dark";

  box.piggyBankSprite = "shop/piggy_bank";
  box.happyPillSprite = "shop/happy_pill";
  box.businessSprite = "shop/business_offer";
  box.removeAdsSprite = "shop/no_ads";
  box.starterPackSprite = "shop/starter_pack";
  box.refillSprite = "ui/refill";
  box.gemsSprite = "shop/gems_3";
}

// The dialog takes its layouts as nodes rather than as values, so each layout becomes an empty
// node under the templates, made to carry a placement. BuildDialog has to call this before it
// makes the frame, which starts from one of them.
void LendPlacements(ChooseBox& box, Node& templates) {
  Node& holder = templates.AddChild("dialogPlacements");
  // Each node is named by the number of nodes before it, so the names run from 0 upwards without a
  // clash.
  const auto lend = [&](const Placement& placement) -> Node& {
    return holder.AddChild(std::to_string(holder.ChildCount()), placement);
  };
  constexpr float kBelowTopBar = kTopBarHeight + 40;
  constexpr float kAboveTabBar = kTabBarHeight + 170;
  // Three anchors in two heights. FitToMessage later changes the height, but it keeps the anchored
  // edge, so the choice of top, middle or bottom still holds.
  box.topOrientation = lend(Top(kBoxHeight, kBelowTopBar).Width(kBoxWidth));
  box.midOrientation = lend(Centered(kBoxWidth, kBoxHeight));
  box.bottomOrientation = lend(Bottom(kBoxHeight, kAboveTabBar).Width(kBoxWidth));
  box.topSmallOrientation = lend(Top(kSmallBoxHeight, kBelowTopBar).Width(kBoxWidth));
  box.midSmallOrientation = lend(Centered(kBoxWidth, kSmallBoxHeight));
  box.bottomSmallOrientation = lend(Bottom(kSmallBoxHeight, kAboveTabBar).Width(kBoxWidth));

  // Turns the room taken above and below into insets, with 12 more on either side as air. With a
  // title and buttons that is 130 + 12 = 142 above and 176 + 12 = 188 below.
  const auto message = [&](float top, float bottom) -> Node& {
    return lend(Fill().Inset(56, top + 12, 56, bottom + 12));
  };
  box.messageRectTitleAndButtons = message(kTitleHeight, kFooterHeight);
  box.messageRectTitleNoButtons = message(kTitleHeight, kGap);
  box.messageRectNoTitleAndButtons = message(kGap, kFooterHeight);
  box.messageRectNoTitleNoButtons = message(kGap, kGap);
  // The extra room is exactly the input field's height and its distance from the footer, so the
  // text ends 12 above the field. Moving the field in BuildDialog means changing this too.
  box.messgaeRectTitleAndButtonsAndInput = message(kTitleHeight, kFooterHeight + kButtonHeight + kMargin);
  // The warning line stands 4 above the footer and so ends at 176 + 4 + 72 = 252. The text stops
  // at 260, which leaves 8 between them.
  box.messgaeRectTitleAndButtonsAndWarning = message(kTitleHeight, kFooterHeight + kWarningHeight);
  box.iconTextOrientation = message(kTitleHeight, kFooterHeight + kWarningHeight);
}

// Makes one, two and three buttons in the same strip. The sets overlap, so only one of them can
// sensibly be shown at a time.
void BuildButtons(ChooseBox& box, Node& frame) {
  const Placement row = Bottom(kButtonHeight, kMargin).Inset(kMargin, 0);
  // Makes one button and fills the three handles that the box keeps for it: the button, its face
  // and its label. No action is given here, unlike for the warning box's button.
  const auto add = [&](const char* name, const char* labelName, const Placement& placement,
                       Handle<Button>& button, Handle<Image>& face, Handle<Text>& label) {
    button = ButtonFace(frame, name, placement, Tone::Primary);
    // The face is the image on the button's own node, so ButtonFace must have put one there.
    face = button->node().Require<Image>();
    label = ButtonLabel(*button, labelName, Tone::Secondary);
  };
  add("centerButton", "centerText", row.Width(560), box.centerButton, box.centerImageButton, box.centerText);
  add("leftButton", "leftText", row.Column(0, 2, kGap), box.leftButton, box.leftImageButton, box.leftText);
  add("rightButton", "rightText", row.Column(1, 2, kGap), box.rightButton, box.rightImageButton,
      box.rightText);
  add("triButtonLeft", "triButtonLeftText", row.Column(0, 3, 16), box.triButtonLeft, box.triButtonImageLeft,
      box.triButtonLeftText);
  add("triButtonCenter", "triButtonCenterText", row.Column(1, 3, 16), box.triButtonCenter,
      box.triButtonImageCenter, box.triButtonCenterText);
  add("triButtonRight", "triButtonRightText", row.Column(2, 3, 16), box.triButtonRight,
      box.triButtonImageRight, box.triButtonRightText);

  // The wheel is a child of the left button, so it moves and hides together with it.
  Node& wheel =
      Icon(box.leftButton->node(), "leftButtonSpinningWheel", "glyph/spinner", Centered(68, 68).Moved(0, 4))
          .node();
  wheel.Add<Spinner>();
  box.leftButtonSpinningWheel = wheel;
}

// An inked outline, since most dialogs stand over an undimmed screen.
Node& OutlinedBox(Node& parent, std::string name, const Placement& placement) {
  // The shadow and the outline are the first children, so whatever the caller adds afterwards lies
  // over them. Nothing here fills the inside: the caller has to add a face.
  Node& box = parent.AddChild(std::move(name), placement);
  // A negative inset reaches beyond the box, and the corner grows by the same amount, 40 + 18 =
  // 58, so that the curves stay parallel. The shadow lets taps through, because it covers ground
  // outside the visible box.
  Panel(box, "shadow", Fill(-18).Moved(0, -10), kInk.WithAlpha(0.18f), kBoxCorner + 18).catchesTaps = false;
  Panel(box, "outline", Fill(-6), kInk, kBoxCorner + 6);
  return box;
}

// The image starts without a sprite. It is sliced, so that the corners keep their shape while the
// frame changes its height.
Image& FramePart(Node& frame, std::string name, const Placement& placement) {
  return frame.AddChild(std::move(name), placement).Add<Image>(Sprite(), ImageMode::Sliced, kBoxCorner);
}

// A generous guess. Where it falls short, the text shrinks to fit.
int CountLines(std::string_view message) {
  // Bytes are counted, not letters, so text with letters of several bytes is judged longer than it
  // looks.
  constexpr std::size_t kBytesPerLine = 40;
  int lines = 0;
  // The comparison includes the end, so an empty message still counts as one line and a closing
  // line break adds another.
  for (std::size_t start = 0; start <= message.size();) {
    // When no further break is found, the search returns a huge value, which is cut to the
    // message's end. The next start then lies one past it, and the loop stops.
    const std::size_t end = std::min(message.find('\n', start), message.size());
    // A stretch of 85 bytes counts as 1 + 2 = 3 lines. One of exactly 40 counts as 2, which errs
    // on the roomy side.
    lines += 1 + static_cast<int>((end - start) / kBytesPerLine);
    start = end + 1;
  }
  return lines;
}

// Makes the box as high as its message needs. The edge at which it is anchored stays.
void FitToMessage(const ChooseBox& box) {
  // Runs whenever the box reports that it is filled, since the message, the icon and the warning
  // must be settled before the height can be judged.
  constexpr float kLineHeight = 1.2f * kMessageSize;
  constexpr float kAir = 56;
  constexpr float kTallestBox = 1100;
  Node& frame = *box.rectTrans;
  // The place for a text under an icon leaves room for a warning line, which not every offer has.
  if (box.iconObject->IsActive() && !box.warningObject->IsActive()) {
    box.messageTextRT->PlaceLike(*box.messageRectTitleAndButtons);
  }
  // The text stretches with the frame, so its size delta is minus the sum of its insets. With a
  // title and buttons that sum is 142 + 188 = 330, the part of the height that is not text.
  const float around = -box.messageTextRT->SizeDelta().y;
  const float message = kLineHeight * static_cast<float>(CountLines(box.mainMessageText->text()));
  // Growth is negative when the box is too tall. One line of text needs 330 + 50.4 + 56 = 436.4,
  // so a box of 800 shrinks by 363.6. Reading the height from the size delta needs a frame whose
  // lower and upper anchors are equal.
  const float growth = std::min(around + message + kAir, kTallestBox) - frame.SizeDelta().y;
  Placement placement = frame.placement();
  // The anchor shares out the growth. Anchored at the top (1), only the lower edge moves; at the
  // bottom (0), only the upper one; in the middle (0.5), each moves by half.
  placement.offsetMin.y -= growth * placement.anchorMin.y;
  placement.offsetMax.y += growth * (1 - placement.anchorMin.y);
  frame.Place(placement);
}

// Builds the dialog once, with every part it may need, and stores the parts in ChooseBox. The
// order matters twice over: the placements must exist before the frame, and later children lie
// over earlier ones.
void BuildDialog(Stage& stage) {
  Node& dialog = stage.dialogs.AddChild("chooseBox");
  dialog.Hide();
  auto& box = dialog.Add<ChooseBox>();
  box.tapGuard = dialog.Add<TapGuard>();
  stage.ui.chooseBox = box;
  ChooseLooks(box);
  LendPlacements(box, stage.templates);

  // Added before the frame, so it dims and covers what is behind the dialog but not the dialog
  // itself.
  box.blocker = Panel(dialog, "dialogBlocker", Fill(), kInk.WithAlpha(0.3f), 0).node();
  Node& frame = OutlinedBox(dialog, "box", box.midOrientation->placement());
  box.rectTrans = frame;
  // The sheets go from back to front. The middle one is inset by 12, so the bottom one shows
  // around it as a rim.
  box.bottomBGImage = FramePart(frame, "bottomBGImage", Fill());
  box.topBGImage = FramePart(frame, "topBGImage", Top(kTitleHeight));
  box.midBGImage = FramePart(frame, "midBGImage", Fill(12));
  // The title's band lies over the middle, so that a dialog without a title is one plain sheet.
  box.topBGImage->node().SetSiblingIndex(frame.ChildCount() - 1);
  box.titleText =
      Label(frame, "titleText", Top(kTitleHeight).Inset(116, 8), TitleStyle().Sized(52).Centered());
  // The band and the words are listed together, because a dialog without a title has to lose both.
  box.titleObjects = {box.topBGImage->node(), box.titleText->node()};

  // The plain fill is a stand-by until one of the message placements is copied onto the label.
  box.mainMessageText = Label(frame, "mainMessageText", Fill(), BodyStyle().Sized(kMessageSize).Centered());
  box.messageTextRT = box.mainMessageText->node();
  box.OnFilled.Subscribe(box, [&box] { FitToMessage(box); });
  box.inputField = TextInput(frame, "inputField",
                             Bottom(kButtonHeight, kFooterHeight + kMargin).Inset(120, 0), "INPUT_NAME_HINT");
  // The name on the profile is laid out for twenty letters, so a higher limit here would have to
  // be matched there.
  box.inputField->maxLength = 20;
  BuildButtons(box, frame);

  // The medallion starts 222 above the frame and is 240 high, so only its lowest 18 overlap the
  // frame. A corner of half the width makes it a circle, and the face, smaller by 6 on each side,
  // needs 114 for the same reason.
  Node& medallion = Panel(frame, "iconObject", Top(240, -222).Width(240), kInk, 120).node();
  box.iconImage = Icon(Panel(medallion, "face", Fill(6), kPaleYellow, 114).node(), "iconImage", {}, Fill(30));
  box.iconObject = medallion;

  Node& warning =
      Panel(frame, "warningObject", Bottom(kWarningHeight, kFooterHeight + 4).Inset(120, 0), kPaleYellow)
          .node();
  box.warningImage = Icon(warning, "warningImage", {}, Left(56, 20));
  box.warningText = Label(warning, "warningLine", Fill().Inset(88, 0, 20, 0),
                          HeadingStyle().Sized(34).Centered().OneLine());
  box.warningObject = warning;

  box.closeButtonObject =
      CloseButton(frame, Action("ChooseBox.Close"), TopRight(kTarget, kTarget).Moved(-10, -10)).node();
  ActionTable::Add("ChooseBox.Close", box, &ChooseBox::Close);
  // The profile's rename button calls this by name, to go straight to the dialog's input field.
  ActionTable::Add("UIHandler.FocusChoiceInput", stage.ui, &UIHandler::FocusChoiceInput);
}

void BuildWarningBox(Stage& stage) {
  UIHandler& ui = stage.ui;
  // This box keeps its height of 600. Less the title and the footer, 294 remain for the text.
  Node& box = OutlinedBox(stage.dialogs, "warningBox", Centered(kBoxWidth, kSmallBoxHeight + 100));
  box.Hide();
  box.Add<TapGuard>();
  Panel(box, "face", Fill(), kWhite, kBoxCorner);
  ui.warningBox = box;
  ui.waringTitle = Label(box, "waringTitle", Top(kTitleHeight).Inset(kMargin, 8), TitleStyle().Centered());
  ui.warningText = Label(box, "warningText", Fill().Inset(56, kTitleHeight, 56, kFooterHeight),
                         BodyStyle().Sized(42).Centered());
  ui.warningButton = ButtonFace(box, "warningButton", Bottom(kButtonHeight, kMargin).Width(560),
                                Tone::Primary, Action("UIHandler.CloseWarning"));
  ui.warningButtonText = ButtonLabel(*ui.warningButton, "warningButtonText", Tone::Primary);
  ActionTable::Add("UIHandler.CloseWarning", ui, &UIHandler::CloseWarning);
}

void BuildToast(Stage& stage) {
  UIHandler& ui = stage.ui;
  // A little wider than a screen, so that nothing of a header peeps out beside it.
  Node& toast = Panel(stage.toast, "messageBox", Top(125).Width(kCanvasSize.x - kMargin), kInk).node();
  toast.Hide();
  ui.messageBox = toast;
  // The group covers the panel and its words together, so one opacity value serves for both.
  ui.messageCG = toast.Add<OpacityGroup>();
  // The toast lies over the screens, so taps must pass through to what is under it.
  ui.messageCG->catchesTaps = false;
  ui.msgText = Label(toast, "msgText", Fill().Inset(kMargin, 8), ButtonStyle().Colored(kWhite));
}

void BuildBlockers(Stage& stage) {
  UIHandler& ui = stage.ui;
  // An invisible sheet over the whole layer, which stops taps while it is active. It has to start
  // hidden, or nothing beneath could be pressed.
  ui.blocker = Panel(stage.blockers, "blocker", Fill(), kClear, 0).node();
  ui.blocker->Hide();

  // The close action is left empty, unlike that of the other popups, so this panel is given no way
  // to dismiss itself.
  const Popup cheater = AddPopup(stage.blockers, "cheaterPanel", "CHEATER_TITLE", 640, {});
  Node& icon = Icon(cheater.body, "icon", "ui/warning", Top(180)).node();
  Words(cheater.body, "CHEATER_BODY", FillBelow(icon), BodyStyle().Sized(42).Centered());
  ui.cheaterPanel = cheater.node;
  ActionTable::Add("UIHandler.Cheater", ui, &UIHandler::Cheater);
}

void BuildFireworks(Stage& stage) {
  // Sparks leave in every direction for 0.9 seconds and live for 1.2, so a burst is over after
  // about 2.1 seconds.
  stage.ui.fireworks =
      stage.effects.AddChild("fireworks", Centered(760, 500).Moved(0, 200))
          .Add<ParticleEffect>(ParticleBurst{.sprite = "fx/spark",
                                             .colors = {kHealth, kEnergy, kTeal, kViolet, kBlue},
                                             .count = 90,
                                             .emitSeconds = 0.9f,
                                             .lifeSeconds = 1.2f,
                                             .size = 60,
                                             .speed = 520,
                                             .spread = 360,
                                             .gravity = 600,
                                             .spin = 240});
}

}  // namespace

// The dialog comes before the warning box because both share one layer: the later one lies on top,
// so a warning can cover an open dialog. The other three go to layers of their own.
void BuildOverlays(Stage& stage) {
  BuildDialog(stage);
  BuildWarningBox(stage);
  BuildToast(stage);
  BuildBlockers(stage);
  BuildFireworks(stage);
}
