// The cooking event: its screen, its cool-down, and the door in the house that leads there.
#include "minigames/cooking/cooking_game_button.h"
#include "minigames/cooking/cooking_tutorial.h"
#include "minigames/cooking/customer.h"
#include "minigames/cooking/dishes.h"
#include "minigames/cooking/display_texts.h"
#include "minigames/cooking/service_finished_popup.h"
#include "minigames/liveops/event_debug_button.h"
#include "minigames/liveops/event_medals.h"
#include "scene/cooking_parts.h"
#include "scene/screens.h"
#include "scene/tables/live_event.h"
#include "scene/theme.h"
#include "ui/widgets/text_feedback_fx.h"
#include "ui/widgets/text_wave.h"

namespace {

using namespace theme;

// The place stands on the screen's bottom edge; the banner takes its room from the sky.
constexpr float kCounterHeight = 1160;
constexpr float kFaceSize = 440;
constexpr float kOutline = 6;

// Creates the customer and hands it to the manager. The faces come from the table, so a new face
// needs no change here.
void BuildCustomer(Node& screen, const Row& table, CookingGameManager& manager) {
  Node& spot = screen.AddChild(
      "customer",
      BottomLeft(Customer::DIST_HIDE, Customer::DIST_HIDE).Moved(70, kCounterHeight).Pivot(0.5f, 0));
  // The node is DIST_HIDE wide and high and is scaled to appear as kFaceSize; a DIST_HIDE of 880
  // would give a scale of 0.5. The pivot is at the middle of the bottom edge, so scaling leaves
  // the customer standing on the counter's upper edge.
  spot.SetScale(kFaceSize / Customer::DIST_HIDE);
  auto& customer = spot.Add<Customer>();
  customer.face = Icon(spot, "face", {}, Fill().Pivot(0.5f, 0));
  customer.faces = table.Pictures("faces");
  // An empty list is a valid list to the reader, so it has to be refused here.
  table.Require(!customer.faces.empty(), "there must be a customer's face");
  manager.customer = customer;
}

// A dish with its recipe beside it. A served plate flies to the pivot, which lies on the dish.
TargetDish& OrderSlotTemplate(Node& templates) {
  // The slot is as wide as its container, 528 - 2 * 20 = 488, and 0.14 of that is about 68, the
  // middle of the dish's 136. Changing the width of the bubble or of the dish calls for a new
  // share.
  Node& node = templates.AddChild("orderSlot", Top(136).Pivot(0.14f, 0.5f));
  auto& slot = node.Add<TargetDish>();
  slot.image = Icon(node, "image", {}, Left(136));
  // The recipe begins 16 to the right of the dish. It carries an OpacityGroup so that its icons
  // can fade together with the panel.
  slot.recipe = Panel(node, "recipe", Fill().Inset(152, 14, 0, 14), kWell).node().Add<OpacityGroup>();
  slot.recipeIconPrefab = Icon(templates, "recipeIcon", {}, Left(104, 12).Height(92));
  slot.servedRecipeAlpha = 0.3f;
  // The tick covers the dish's lower right corner and reaches 148, which is 12 beyond the picture.
  slot.checkmark = CheckBadge(node, "checkmark", BottomLeft(72, 72).Moved(76, 2));
  return slot;
}

void BuildOrderBubble(Node& screen, Node& templates, CookingGameManager& manager) {
  // The bubble starts with no height. Its lower edge is at 1160 + 236 = 1396 from the bottom of
  // the screen.
  const Placement placement = BottomRight(528, 0).Moved(-kMargin, kCounterHeight + 236);
  Node& bubble = Panel(screen, "customerSpeechBubble", placement, kInk, 44).node();
  // The inner radius is the outer one less the outline, 44 - 6 = 38, so the outline keeps its
  // width around the corners.
  Panel(bubble, "face", Fill(kOutline), kWhite, 44 - kOutline);
  Icon(bubble, "tail", "cooking/bubble_tail", Left(60, -48).Height(70));
  bubble.Hide();
  manager.customerSpeechBubble = bubble;
  manager.targetDishesContainer = bubble.AddChild("targetDishesContainer", Fill().Inset(20, 14));
  manager.targetDishPrefab = OrderSlotTemplate(templates);
}

TextFeedbackFX& EarningTemplate(Node& templates) {
  const TextStyle style = WithCoin(AmountStyle().Sized(72).Centered());
  // A negative pivot lies outside the label, here 0.2 * 300 = 60 to the left of it. The text
  // therefore appears to the right of the point at which it is placed.
  auto& feedback =
      Label(templates, "earning", Centered(300, 100).Pivot(-0.2f, 0.5f), style).node().Add<TextFeedbackFX>();
  feedback.upMove = 150;
  feedback.node().Add<TextWave>();
  return feedback;
}

template <class Counter>
void AddCounter(Node& parent, const std::string& name, Sprite icon, const Placement& placement) {
  // One name serves two nodes: "score" gives a holder "scoreCounter" and, inside it, a label
  // "score". The Counter component goes on the label's node, beside the text it fills.
  Node& holder = parent.AddChild(name + "Counter", placement);
  Icon(holder, "icon", std::move(icon), Left(64));
  Label(holder, name, Fill().Inset(68, 0, 0, 0), HeadingStyle().Sized(48).Centered().OneLine())
      .node()
      .Add<Counter>();
}

void AddTimeText(Node& parent, const Placement& placement) {
  Label(parent, "timeText", placement, WithClock(ButtonStyle().Sized(30))).node().Add<EventTimeDisplayText>();
}

// Besides building the row, this tells the tutorial where the prizes are, so the tutorial's
// controller must exist first.
void BuildHud(Node& screen, CookingTutorial& tutorial) {
  Node& hud = screen.AddChild("hud", Top(kTarget, kGap).Inset(kMargin, 0));
  Button& back = ButtonFace(hud, "close", Left(kTarget), Tone::Secondary, Action("CookingGameManager.Close"));
  Icon(back.node(), "icon", "glyph/back", Centered(52, 52).Moved(0, 4), kInk);

  const Placement inside = Fill().Inset(20, 6, 20, 12);
  AddTimeText(Card(hud, "time", Left(340, 126)), inside.Inset(-10, 0));
  AddCounter<CustomerCountDisplayText>(Card(hud, "customers", Left(180, 482)), "customersLeft", "ui/staff",
                                       inside);

  Node& prizes = ButtonFace(hud, "ShowRewardsPopup", Right(338), Tone::Secondary,
                            Action("CookingGameManager.ShowRewardsPopup", "false"))
                     .node();
  // With the 20 of `inside`, the text stays 104 clear of the right edge. The gift reaches 20 + 76
  // = 96 in from there, which leaves 8 between them.
  AddCounter<CurrencyDisplayText>(prizes, "score", "ui/coin", inside.Inset(0, 0, 84, 0));
  Icon(prizes, "icon", "ui/gift", Right(76, 20).Inset(0, 6, 0, 14));
  tutorial.rewardsArea = prizes;
}

// It lies on the cleared counter, and leaves the way out and the prizes within reach.
Node& BuildCoolDown(Node& screen, const Row& table) {
  // The card spans 180 to 940 from the bottom, so it stays below the counter's upper edge at 1160.
  Node& card = Card(screen, "serviceFinishedPopup", Bottom(760, 180).Inset(100, 0));
  card.Hide();
  // It comes when the last customer leaves, under a finger that was serving.
  card.Add<TapGuard>();
  auto& popup = card.Add<ServiceFinishedPopup>();
  // The popup's own default price stands in when the table has none. A price that is given as zero
  // or less still fails in the next line.
  popup.gemPrice = table.Integer("gemPrice", popup.gemPrice);
  table.Require(popup.gemPrice > 0, "\"gemPrice\" must be above zero");
  popup.title = Label(card, "title", Top(90, 36).Inset(kMargin, 0), TitleStyle().Centered().OneLine());
  popup.nextMealImg = IconTile(card, "nextMealImg", {}, Top(260, 146).Width(260), kPaleYellow);
  popup.description =
      Label(card, "description", Top(130, 426).Inset(kMargin, 0), WithClock(HeadingStyle().Centered()));

  // Both ways to skip take this one place, so they are meant as alternatives: shown together, one
  // would cover the other.
  const Placement skip = Bottom(kButtonHeight, 48).Width(600);
  popup.rvSkip = ButtonFace(card, "rvSkip", skip, Tone::Video);
  popup.gemSkip = ButtonFace(card, "gemSkip", skip, Tone::Purchase);
  const TextStyle style = ButtonStyle().Colored(kWhite).OneLine();
  const Placement face = Fill().Inset(kMargin, 4, kMargin, 13);
  // Both buttons carry the same words, with 130 kept free on the left for the video icon on one
  // and the price on the other.
  for (Node* button : {&popup.rvSkip->node(), &popup.gemSkip->node()}) {
    Words(*button, "LIVEOPS_SKIP_WAIT", face.Inset(130, 0, 60, 0), style, "label");
  }
  Icon(popup.rvSkip->node(), "icon", "ui/video", Left(72, 80).Inset(0, 4, 0, 13));
  popup.gemPriceText = Label(popup.gemSkip->node(), "gemPriceText", Left(150, 40).Inset(0, 4, 0, 13), style);
  return card;
}

// Children added later are drawn over earlier ones, so the order here is the order of depth:
// background, customer, counter, bubble, kitchen, cool-down, HUD and earnings. Moving a line
// changes what covers what.
void BuildScreen(Stage& stage, Node& templates, const Row& table, CookingGameManager& manager) {
  Node& screen = Panel(stage.panels, "Cooking", Fill(), kPaper, 0).node();
  screen.Hide();
  manager.menu = screen.Add<Menu>();
  // The height is the canvas's and is measured from the bottom, so on a taller screen the picture
  // stays aligned with the counter.
  manager.backgroundImg = Icon(screen, "backgroundImg", {}, Bottom(kCanvasSize.y));
  BuildCustomer(screen, table, manager);
  manager.counterImg = Icon(screen, "counterImg", {}, Bottom(kCounterHeight));
  BuildOrderBubble(screen, templates, manager);
  manager.layoutContainer = screen.AddChild("layoutContainer", Bottom(kCounterHeight));
  manager.serviceFinishedPopup = BuildCoolDown(screen, table);
  // The tutorial's handle is dereferenced here, so BuildCooking sets it before it calls this
  // function.
  BuildHud(screen, *manager.tutorial);
  manager.feedbackContainer = screen.AddChild("earnings");
  manager.earningFeedback = EarningTemplate(templates);
}

// The container starts hidden. Its CookingGameButton lives among the controllers and not inside
// the door, so hiding the door does not hide the component that holds its handles.
void BuildDoor(Stage& stage, Node& entrance) {
  constexpr float kFloorLine = 70;
  Node& container = entrance.AddChild("cookingDoor", Bottom(406, kFloorLine).Width(300));
  container.Hide();
  Image& door = Icon(container, "OpenCooking", "cooking/door", Fill());
  // The negative offset lifts the sign above the door: its top is 156 over the container's, and
  // its lower edge 156 - 124 = 32.
  Node& sign = Card(container, "sign", Top(124, -156).Width(330));
  Words(sign, "LIVEOPS_TITLE", Top(40, 4), HeadingStyle().Sized(34).Colored(kDeepTeal).Centered().OneLine());
  AddTimeText(sign, Bottom(74, 8).Inset(8, 0));

  auto& entry = stage.AddController<CookingGameButton>("cookingGameButton");
  entry.container = container;
  entry.button = door.node().Add<Button>();
  entry.doorSprites = {door};
}

// In a corner of the cheat panel, which is built after this screen.
void BuildDebugButton(Stage& stage, Liveops::EventBase& event) {
  auto& debug = stage.controllers.AddChild("eventDebugButton").Add<Liveops::EventDebugButton>(event);
  ActionTable::Add("EventDebugButton.OnClick", debug, &Liveops::EventDebugButton::OnClick);
  // The step keeps a reference to the stage, which must therefore live until the content's Finish
  // has run it. The action is registered at once and does not have to wait.
  stage.content.Later([&stage] {
    IconButton(UniqueNode(stage.panels, "Cheats/card"), "ui/calendar", Action("EventDebugButton.OnClick"),
               TopLeft(kTarget, kTarget).Moved(kMargin, -16));
  });
}

// These names are the contract with the Action strings in the buttons and the authored tables. A
// renamed entry needs the same change wherever the name is written.
void AddActions(CookingGameManager& manager) {
  using Manager = CookingGameManager;
  ActionTable::Add("CookingGameManager.Open", manager, &Manager::Open);
  ActionTable::Add("CookingGameManager.Close", manager, &Manager::Close);
  ActionTable::Add("CookingGameManager.ShowRewardsPopup", manager, &Manager::ShowRewardsPopup);
  ActionTable::Add("CookingGameManager.ClaimRewards", manager, &Manager::ClaimRewards);
  ActionTable::Add("CookingGameManager.ShowLeaderboards", manager, &Manager::ShowLeaderboards);
  ActionTable::Add("CookingGameManager.SetSpeechBubbleActive", manager, &Manager::SetSpeechBubbleActive);
}

}  // namespace

// The order matters. The controllers come first, because later steps store handles in them; then
// the event and the menu are read, because the kitchens are built from the meals; the screen, the
// prizes and the door follow.
void BuildCooking(Stage& stage) {
  auto& manager = stage.AddController<CookingGameManager>("cookingGameManager");
  manager.tutorial = stage.AddController<CookingTutorial>("cookingTutorial");
  ReadLiveEvent(stage, manager.liveops, stage.AddController<EventMedalsManager>("eventMedalsManager"));
  AddActions(manager);

  const Row table = stage.content.Load("cooking.json");
  manager.timeBetweenServices = table.Positive("timeBetweenServices");
  Node& templates = stage.templates.AddChild("cooking");
  // The menu is read while the arguments are evaluated, so it has been read in full before the
  // first template is built. The plan is a temporary that lasts for this call.
  BuildKitchenTemplates(templates, ReadCookingMenu(table, manager.liveops.data), manager);
  BuildScreen(stage, templates, table, manager);
  BuildPrizes(stage, manager);
  // The entrance belongs to another screen and is looked up by name, so that screen must be built
  // before this one.
  BuildDoor(stage, UniqueNode(stage.screens, "eventEntrance"));
  if (Application::Device().debugBuild) BuildDebugButton(stage, manager.liveops);
}
