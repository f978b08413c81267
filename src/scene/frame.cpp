// What surrounds every screen: the ground, the top bar and the tab bar.
#include "scene/screens.h"
#include "scene/stage.h"
#include "scene/theme.h"
#include "ui/badge.h"

namespace {

using namespace theme;

constexpr float kSpacing = 12;
constexpr float kMissionsWidth = 196;
constexpr float kGemsWidth = 236;

void AddActions(Stage& stage) {
  UIHandler& ui = stage.ui;
  // Turns the text argument of an action into a menu. The list is searched each time the lookup
  // runs, so menus added after this point are found too. If two menus share a name, the first one
  // wins.
  const auto menu = [&ui](const std::string& name) -> Menu& {
    for (const Handle<Menu>& candidate : ui.menuObjects) {
      if (candidate->name() == name) return *candidate;
    }
    // The lookup returns a reference and so has nothing to give for an unknown name; it throws
    // instead.
    throw BadAction("no menu is named \"" + name + "\"");
  };
  // The lookup is used twice: in the action itself, and as the last argument, which lets the table
  // resolve the name without opening the menu.
  ActionTable::Add(
      "UIHandler.OpenMenu", [&ui, menu](const std::string& name) { ui.OpenMenu(menu(name)); }, menu);
  ActionTable::Add(
      "UIHandler.CloseMenu", [&ui, menu](const std::string& name) { ui.CloseMenu(menu(name)); }, menu);

  // The root is held by reference and searched on each call, so a name may refer to a node that is
  // built later.
  const auto node = [&root = stage.root](const std::string& tail) -> Node& { return UniqueNode(root, tail); };
  ActionTable::Add(
      "Node.Show", [node](const std::string& tail) { node(tail).Show(); }, node);
  ActionTable::Add(
      "Node.Hide", [node](const std::string& tail) { node(tail).Hide(); }, node);

  // Builds on the node lookup and adds one more condition: a node that exists but has no particle
  // effect is refused here, before the null pointer could be used.
  const auto effect = [node](const std::string& tail) -> ParticleEffect& {
    auto* found = node(tail).Get<ParticleEffect>();
    if (found == nullptr) throw BadAction("\"" + tail + "\" has no particle effect");
    return *found;
  };
  ActionTable::Add(
      "UIHandler.PlayParticleSystem",
      [&ui, effect](const std::string& tail) { ui.PlayParticleSystem(effect(tail)); }, effect);

  ActionTable::Add("UIHandler.OptionsButton", ui, &UIHandler::OptionsButton);
  ActionTable::Add("UIHandler.MissionButton", ui, &UIHandler::MissionButton);
  ActionTable::Add("UIHandler.CashShopButton", ui, &UIHandler::CashShopButton);
  ActionTable::Add("UIHandler.ToggleMusic", ui, &UIHandler::ToggleMusic);
  ActionTable::Add("UIHandler.StartHealthBarSweep", ui, &UIHandler::StartHealthBarSweep);
}

// Cash beside the way into the shop: the gem balance, or a small button while there are no gems.
void BuildCurrencies(Stage& stage, Node& room) {
  UIHandler& ui = stage.ui;
  // Leaves room on the right for a neighbour of the given width and the spacing: beside the gems
  // that is 236 + 12 = 248.
  const auto beside = [](float width) { return Fill().Inset(0, 0, width + kSpacing, 0); };
  const auto lend = [&](const char* name, const Placement& placement) -> Node& {
    return stage.templates.AddChild(name, placement);
  };
  // These four nodes are never shown; they hold the cash panel's and its text's placements with
  // and without gems. The UIHandler gets handles to them, so the numbers for both layouts stay
  // here.
  ui.mainCurrencyGemsRegPos = lend("mainCurrencyGemsRegPos", beside(kGemsWidth));
  ui.mainCurrencyNoGemsAltPos = lend("mainCurrencyNoGemsAltPos", beside(kTarget));
  ui.mainCurrencyTextGemsRegPos = lend("mainCurrencyTextGemsRegPos", Fill().Inset(92, 0, 12, 0));
  ui.mainCurrencyTextNoGemsAltPos = lend("mainCurrencyTextNoGemsAltPos", Fill().Inset(100, 0, 20, 0));

  // The scene starts in the layout without gems: the cash panel is as wide as the small shop
  // button allows, its text takes the matching placement, and the gem balance is hidden below.
  // These three must change together.
  Node& cash = Panel(room, "mainCurrencyRect", beside(kTarget), kPaleGreen).node();
  Icon(cash, "icon", "ui/cash", Left(68, 16));
  ui.mainCurrencyRect = cash;
  ui.cashText = Label(cash, "cashText", ui.mainCurrencyTextNoGemsAltPos->placement(),
                      AmountStyle().Sized(52).Colored(kInk));
  ui.mainCurrencyTextRect = ui.cashText->node();

  Node& gems = room.AddChild("gemsCurrencyHolderObject", Right(kGemsWidth));
  Node& pill = Panel(gems, "OpenCashShop", Fill(), kPaleViolet).node();
  pill.Add<Button>(OpenMenuAction("CashShop"));
  Icon(pill, "icon", "ui/gem", Left(56, 14));
  // The insets follow from the neighbours: the gem ends at 14 + 56 = 70 and the plus begins 10 +
  // 40 = 50 from the right, so 76 and 52 keep the text clear of both.
  ui.gemsText = Label(pill, "gemsText", Fill().Inset(76, 0, 52, 0), HeadingStyle().OneLine());
  Icon(Panel(pill, "plus", Right(40, 10).Height(40), kDeepViolet).node(), "icon", "glyph/plus", Fill(8));
  ui.gemsCurrencyHolderObject = gems;
  gems.Hide();

  Node& shop = room.AddChild("altCashShopButtonNoGemsObject", Right(kTarget));
  // The shop's own sign, since a lone plus beside the cash would seem to promise cash for nothing.
  Button& button = ButtonFace(shop, "OpenCashShop", Fill(), Tone::Purchase, OpenMenuAction("CashShop"));
  Icon(button.node(), "icon", "ui/gift", Centered(76, 76).Moved(0, 4));
  ui.altCashShopButtonNoGemsObject = shop;
}

void BuildStatBars(UIHandler& ui, Node& bars) {
  struct StatBar {
    std::string name;
    Sprite icon;
    Color color;
    // References to the UIHandler's own handles, so an assignment in the loop below lands there,
    // even though the loop sees each entry as const.
    Handle<Text>& label;
    Handle<Image>& fill;
  };
  const std::array<StatBar, 3> stats{{{"hp", "ui/health", kHealth, ui.hpText, ui.hpFill},
                                      {"energy", "ui/energy", kEnergy, ui.energyText, ui.energyFill},
                                      {"hunger", "ui/hunger", kHunger, ui.hungerText, ui.hungerFill}}};
  int column = 0;
  for (const StatBar& stat : stats) {
    // Each stat takes the next of three columns with 14 between them, so the order of the array is
    // the order on the bar. A fourth stat would need the 3 changed as well.
    Node& cell = bars.AddChild(stat.name, Fill().Inset(14, 0).Column(column++, 3, 14));
    Icon(cell, "icon", stat.icon, BottomLeft(56, 56).Moved(0, 10));
    // The negative inset lets the text run 16 past the cell's right edge, into the gap between the
    // columns.
    stat.label = Label(cell, stat.name + "Text", Top(46, 8).Inset(46, 0, -16, 0),
                       HeadingStyle().Sized(34).Centered().OneLine());
    stat.fill = Bar(cell, stat.name + "Fill", Bottom(32, 20).Inset(62, 0, 0, 0), stat.color);
  }
}

// The glow is a translucent sheet over the whole button. It is returned hidden, so the caller must
// keep a handle in order to show it.
Node& Glow(Node& button) {
  Node& glow = Panel(button, "highlight", Fill(), kTeal.WithAlpha(0.25f)).node();
  glow.Hide();
  return glow;
}

void BuildTopBar(Stage& stage) {
  UIHandler& ui = stage.ui;
  Node& bar = Panel(stage.bars, "topBar", Top(kTopBarHeight), kWhite, 0).node();
  Panel(bar, "edge", Bottom(4), kLine, 0);

  Node& upper = bar.AddChild("upper", Top(kTarget, 28).Inset(kMargin, 0));
  IconButton(upper, "ui/profile", OpenMenuAction("Stats"), Left(kTarget));
  // The room taken at the right: the options button, the missions button and a gap beside each.
  // The balances end where this begins, so a wider missions button narrows them by itself.
  const float buttons = kTarget + kMissionsWidth + 2 * kSpacing;
  BuildCurrencies(stage, upper.AddChild("currencies", Fill().Inset(kTarget + kSpacing, 0, buttons, 0)));
  ui.missionButtonObject = upper.AddChild("missionButtonObject", Right(kMissionsWidth, kTarget + kSpacing));
  ui.missionMainButton = ButtonFace(*ui.missionButtonObject, "missionMainButton", Fill(), Tone::Secondary,
                                    Action("UIHandler.MissionButton"));
  ui.optionsHighlight =
      Glow(IconButton(upper, "ui/options", Action("UIHandler.OptionsButton"), Right(kTarget)).node());

  // The second row takes its place from the first, so it follows if the upper row moves.
  Node& lower = bar.AddChild("lower", Below(upper, kTarget, kSpacing));
  BuildStatBars(ui, Panel(lower, "statBars", Fill().Inset(0, 0, kTarget + kSpacing, 0), kPaper).node());
  ui.refillButton =
      IconButton(lower, "ui/refill", Action("UIHandler.ClickAdsButtonReplenish"), Right(kTarget));
  ui.refillButton->node().SetName("refillButton");
}

void BuildTabBar(Stage& stage) {
  Node& bar = Panel(stage.bars, "tabBar", Bottom(kTabBarHeight), kWhite, 0).node();
  Panel(bar, "edge", Top(4), kLine, 0);
  // The order of the tabs must match the Tab enum, since the highlights are indexed by it below
  // and handed to the stage in the same order.
  const std::vector<Node*> highlights = Tabs(bar, "tabs", Fill().Inset(kMargin, 10, kMargin, 4),
                                             {{"TAB_WORK", OpenMenuAction("Work"), "ui/work"},
                                              {"TAB_HOME", OpenMenuAction("Home"), "ui/home"},
                                              {"TAB_STORE", OpenMenuAction("Store"), "ui/store"},
                                              {"TAB_BANK", OpenMenuAction("Bank"), "ui/bank"},
                                              {"TAB_TOWN", OpenMenuAction("Town"), "ui/town"}});
  bar.Find("tabs")->Require<Image>().SetColor(kClear);
  // Unseen on the white bar, but the tutorial's copy of a tab stands on the dim layer.
  for (Node* highlight : highlights) highlight->parent()->Add<Image>(kWhite, kCorner);
  // The copy does not check its target, so `tabHighlights` needs room for every tab listed above.
  std::copy(highlights.begin(), highlights.end(), stage.tabHighlights.begin());

  // Tabs returns the highlights and not the buttons; the tab itself is the highlight's parent.
  Node& bankTab = *highlights.at(static_cast<std::size_t>(Tab::Bank))->parent();
  bankTab.Add<BankBadge>().icon = AlertDot(bankTab, "bankBadge", TopRight(44, 44).Moved(-36, -8));
}

}  // namespace

void BuildFrame(Stage& stage) {
  // The ground covers the whole root, so it must not catch taps.
  stage.root.Add<Image>(kPaper).catchesTaps = false;
  // The actions come before the bars whose buttons name them. Registering them needs no finished
  // scene, because their lookups run later.
  AddActions(stage);
  BuildTopBar(stage);
  BuildTabBar(stage);
}
