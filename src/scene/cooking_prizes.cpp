// The ladder of the cooking event's rewards, and the medals on the profile.
#include "minigames/cooking/display_texts.h"
#include "minigames/cooking/event_rewards_popup.h"
#include "minigames/liveops/event_medals.h"
#include "scene/cooking_parts.h"
#include "scene/theme.h"
#include "ui/widgets/stepped_slider.h"

namespace {

using namespace theme;

constexpr float kRungHeight = 122;
// The column in which the ladder's rail runs.
constexpr float kRailRoom = 64;
// The popup is created under this name and its close action hides it by the same name, so the two
// must agree.
constexpr const char* kPopupName = "rewardsPopup";

// Adds an Element to the image's own node and gives it the two looks. Element has to be named by
// the caller, while Property is deduced from both values, which must therefore have the same type.
template <class Element, class Property>
void ChangeWhenReached(Image& image, Property notReached, Property reached) {
  auto& element = image.node().Add<Element>();
  element.notReached = notReached;
  element.reached = reached;
}

// The view and its slider step sit on one node, and the view keeps a handle to the step. The
// colour changers are added to the dot, the tick and the card beneath it.
EventRewardView& RungTemplate(Node& templates) {
  Node& rung = templates.AddChild("eventReward", Top(kRungHeight));
  auto& view = rung.Add<EventRewardView>();
  view.steppedSliderStep = rung.Add<SteppedSliderStep>();

  // Side and corner radius are equal, which makes the dot round.
  Image& dot = Panel(rung, "dot", Left(kRailRoom).Height(kRailRoom), kLine, kRailRoom);
  ChangeWhenReached<SteppedSliderStepImageColor>(dot, kLine, kDeepGreen);
  // The tick is always in place but has a clear colour until its step is reached, so it needs no
  // showing or hiding.
  ChangeWhenReached<SteppedSliderStepImageColor>(Icon(dot.node(), "tick", "glyph/check", Fill(14)), kClear,
                                                 kWhite);

  // The left inset of 80 keeps the card out of the rail's column of 64, with 16 to spare.
  Image& card = Panel(rung, "card", Fill().Inset(kRailRoom + 16, 6, 0, 6), kWhite);
  ChangeWhenReached<SteppedSliderStepImageColor>(card, kWhite, kPaleGreen);
  view.iconImg = Icon(card.node(), "iconImg", {}, Left(92, 20).Height(92));
  // The icon ends at 20 + 92 = 112, so the text starts at 136; on the right it leaves 220 for the
  // score.
  view.descriptionTxt =
      Label(card.node(), "descriptionTxt", Fill().Inset(136, 0, 220, 0), HeadingStyle().OneLine());
  view.minScoreTxt =
      Label(card.node(), "minScoreTxt", Right(190, kGap), WithCoin(HeadingStyle().RightAligned().OneLine()));
  return view;
}

SteppedSlider& Rail(Node& ladder) {
  // The rail stops half a rung, 61, short of both ends of the ladder. With rungs stacked edge to
  // edge it then runs from the middle of the first to the middle of the last, where the dots are.
  Node& rail = Panel(ladder, "slider", Left(kRailRoom).Width(16).Inset(0, kRungHeight / 2), kLine).node();
  auto& slider = rail.Add<Slider>();
  slider.showsState = false;
  slider.direction = Slider::Direction::TopToBottom;
  slider.fillArea = Panel(rail, "fill", Fill(), kDeepGreen).node();
  auto& stepped = rail.Add<SteppedSlider>();
  stepped.slider = slider;
  return stepped;
}

void AddScore(Node& body) {
  Node& score = body.AddChild("scoreCounter", Top(84, -16).Width(280));
  Icon(score, "icon", "ui/coin", Left(76));
  Label(score, "finalScore", Fill().Inset(92, 0, 0, 0), AmountStyle().Colored(kInk))
      .node()
      .Add<CurrencyDisplayText>();
}

// Builds the frame first, then hands the popup its handles to the parts. The rungs themselves are
// not made here: the popup gets a template and an empty container for them.
EventRewardsPopup& BuildLadder(Stage& stage) {
  const Popup frame =
      AddPopup(stage.panels, kPopupName, "LIVEOPS_LADDER_TITLE", 1640, HideAction(kPopupName));
  auto& popup = frame.node.Add<EventRewardsPopup>();
  AddScore(frame.body);
  Node& ladder = List(frame.body, "scrollContent", Fill().Inset(0, 84, 0, kButtonHeight + kGap));
  popup.scrollContent = ladder;
  popup.slider = Rail(ladder);
  popup.rewardsContainer = ladder.AddChild("rewardsContainer");
  popup.rewardViewPrefab = RungTemplate(stage.templates);

  // AddPopup makes the close button, which is found here by its node name.
  popup.closeButton = frame.node.Find("close");
  popup.claimButton = PrimaryButton(frame.body, "LIVEOPS_LADDER_CLAIM",
                                    Action("CookingGameManager.ClaimRewards"), Bottom(kButtonHeight))
                          .node();
  // This is a line of text, not a button. It takes the same strip as the claim button, so the two
  // are alternatives and would overlap if both were shown.
  popup.noClaimButton = Words(frame.body, "LIVEOPS_LADDER_NOTE", Bottom(kButtonHeight),
                              CaptionStyle().Centered(), "noClaimButton")
                            .node();
  return popup;
}

// The strip gets an empty container, a template for one medal and a note for when there are none.
// The note fills the whole strip, so it would lie across any medals shown with it.
void BuildMedalStrip(Node& strip, Node& templates) {
  auto& view = strip.Add<MedalsContainerView>();
  view.container = strip.AddChild("medals");
  view.medalPrefab = Icon(templates, "medal", {}, Left(kTarget)).node().Add<MedalView>();
  view.emptyNote = Words(strip, "LIVEOPS_NO_MEDALS", Fill(), CaptionStyle()).node();
}

}  // namespace

void BuildPrizes(Stage& stage, CookingGameManager& manager) {
  manager.rewardsPopup = BuildLadder(stage);
  // The strip is looked up, not created, so it must already stand under the safe area when this
  // runs.
  BuildMedalStrip(UniqueNode(stage.safeArea, "medalStrip"), stage.templates);
}
