// Home: the room, and under it the pages of the fridge, the shelf, the furniture, the expansion and the
// computer.
#include "scene/home_room.h"
#include "scene/screens.h"
#include "scene/stage.h"
#include "scene/tables/belongings.h"
#include "scene/theme.h"
#include "ui/list_entries.h"

using namespace theme;

namespace {

constexpr float kTabsHeight = 130;
constexpr float kPortionsWidth = 160;
constexpr float kSpacing = 12;
constexpr float kPageCardHeight = 440;

// The upgrade button gets no action here, unlike the buttons of the pages; the row is just a
// template whose parts FurnitureEntry can reach.
FurnitureEntry& AddRowTemplate(Node& templates) {
  const ListRow row = RowTemplate(templates, "furnitureEntryPrefab");
  auto& entry = row.node.Add<FurnitureEntry>();
  entry.furnitureImage = row.icon;
  entry.furnitureName = RowTitle(row, "furnitureName");
  entry.descText = RowDescription(row, "descText");
  entry.level = RowTally(row, "level");
  entry.upgradeButton = ButtonFace(row.card, "upgradeButton", RowButtonPlacement(), Tone::Cash);
  entry.upgradeCost = ButtonLabel(*entry.upgradeButton, "upgradeCost", Tone::Cash);
  entry.upgradeCost->SetFontSize(38);
  return entry;
}

// A card with a picture and a hint; gives the room for its heading, above the hint.
Node& AddPageCard(Node& page, const Sprite& icon, const std::string& hintKey) {
  constexpr float kIconSize = 208;
  Node& card = Card(page, "card", Top(kPageCardHeight));
  IconTile(card, "icon", icon, TopLeft(kIconSize, kIconSize).Moved(kMargin, -kMargin));
  // The left inset is the tile plus a margin on either side of it. Height and top offset equal the
  // tile's, so the texts line up with the picture.
  Node& texts = card.AddChild("texts", Top(kIconSize, kMargin).Inset(kIconSize + 2 * kMargin, 0, kMargin, 0));
  // The hint starts 72 down, which leaves the callers a heading of 64 and a space of 8.
  Words(texts, hintKey, Fill().Inset(0, 72, 0, 0), BodyStyle().AtTop(), "hint");
  return texts;
}

// Puts the buttons inside the lower part of the page's card, 38 above its bottom edge. The offset
// is taken from the page's top, as the buttons are children of the page and not of the card, so
// they must be added after it.
Placement PageButtons() { return Top(kButtonHeight, kPageCardHeight - kButtonHeight - 38).Inset(kMargin, 0); }

void AddExpansion(Node& page, UIHandler& ui) {
  Node& texts = AddPageCard(page, "ui/expand", "EXPAND_HINT");
  ui.expandHouseCurrentSizeText =
      Label(texts, "expandHouseCurrentSizeText", Top(64), HeadingStyle().OneLine());
  // The button carries the cost as its label; the text is kept in the UIHandler, since the price
  // is not known here.
  Button& button = ButtonFace(page, "UpgradeHouse", PageButtons(), Tone::Cash, Action("Master.UpgradeHouse"));
  ui.expandCostText = ButtonLabel(button, "expandCostText", Tone::Cash);
}

void AddComputer(Node& page) {
  Node& texts = AddPageCard(page, "furniture/computer_2", "HOME_COMPUTER_HINT");
  Words(texts, "HOME_COMPUTER_TITLE", Top(64), HeadingStyle().OneLine(), "title");
  // The two buttons share the row of PageButtons, split into two columns with kGap between them.
  IconWordButton(page, "ui/intelligence", "HOME_COMPUTER_INT", Action("Master.CompInt"),
                 PageButtons().Column(0, 2, kGap), Tone::Primary);
  IconWordButton(page, "ui/charisma", "HOME_COMPUTER_CHA", Action("Master.CompCha"),
                 PageButtons().Column(1, 2, kGap), Tone::Primary);
}

// Takes the right 160 of the bar. BuildHomeScreen insets the tabs by 160 + 12, so the two do not
// overlap.
void AddPortionsButton(Node& bar, UIHandler& ui) {
  Node& face = ButtonFace(bar, "FoodMultButton", Right(kPortionsWidth), Tone::Secondary,
                          Action("UIHandler.FoodMultButton"))
                   .node();
  ui.foodMultText = Label(face, "foodMultText", Top(64, 12), ButtonStyle().Sized(48).OneLine());
  ui.foodMultText->SetText("1x");
  Words(face, "HOME_FOOD_MULT", Bottom(44, 16).Inset(6, 0), CaptionStyle().Sized(30).Centered().OneLine(),
        "label");
}

// Gives the fridge's page.
Menu& AddPages(Stage& stage, Node& screen, const Node& bar, const std::vector<Node*>& highlights) {
  UIHandler& ui = stage.ui;
  Node& pages = screen.AddChild("pages", FillBelow(bar, kSpacing, -kGap));
  const auto addPage = [&](const char* name) -> Menu& {
    // Counted before the page is added, so the pages are numbered from 0 in the order they are
    // made. Fridge is 0 and Expand is 4, matching the tabs.
    const auto tab = static_cast<std::size_t>(pages.ChildCount());
    Menu& page = stage.MakeMenu(pages.AddChild(name), pages);
    // There are five highlights, so the sixth page, Computer, has index 5 and gets none.
    if (tab < highlights.size()) page.associatedHighlight = highlights.at(tab);
    return page;
  };

  // Keep the first five pages in the order of the tabs in BuildHomeScreen, or a tab lights up for
  // the wrong page.
  Menu& fridge = addPage("Fridge");
  ui.foodInvContent =
      List(fridge.node(), "foodInvContent", Fill(), {"furniture/refrigerator_2", "HOME_FRIDGE_EMPTY"});
  // Finish in game_scene.cpp finds this menu by the name "Bookshelf", so a new name must be
  // changed there too.
  ui.bookInvContent =
      List(addPage("Bookshelf").node(), "bookInvContent", Fill(), {"ui/book", "HOME_SHELF_EMPTY"});
  ui.furnitureUpgradesMenu = addPage("Furniture");
  ui.furnitureContent = List(ui.furnitureUpgradesMenu->node(), "furnitureContent", Fill());
  ui.luxuryHouseMenu = addPage("Luxury");
  ui.luxuryContent = List(ui.luxuryHouseMenu->node(), "luxuryContent", Fill());
  AddExpansion(addPage("Expand").node(), ui);
  ui.compBD = addPage("Computer");
  AddComputer(ui.compBD->node());
  return fridge;
}

void AddActions(Master& master, UIHandler& ui) {
  ActionTable::Add("Master.Sleep", master, &Master::Sleep);
  ActionTable::Add("Master.CompInt", master, &Master::CompInt);
  ActionTable::Add("Master.CompCha", master, &Master::CompCha);
  ActionTable::Add("Master.UpgradeHouse", master, &Master::UpgradeHouse);
  ActionTable::Add("UIHandler.FoodMultButton", ui, &UIHandler::FoodMultButton);
  // Row actions concern one piece, so they are registered with GetFurniture as well, which
  // supplies the piece the method works on.
  AddRowAction("Master.UpgradeFurniture", master, &Master::UpgradeFurniture, &Master::GetFurniture);
  AddRowAction("Master.Exercise", master, &Master::Exercise, &Master::GetFurniture);
}

}  // namespace

void BuildHomeScreen(Stage& stage) {
  UIHandler& ui = stage.ui;
  // Must be read before BuildRoom, which looks for the bed and the refrigerator in
  // master.furniture.
  const Row table = stage.content.Load("house.json");
  stage.master.house = ReadHouse(table);
  stage.master.furniture = ReadFurniture(table);
  ui.furnitureEntryPrefab = AddRowTemplate(stage.templates);

  // Finish in game_scene.cpp makes the menu called "Home" the default one.
  Menu& home = stage.AddScreen("Home", Tab::Home);
  Node& screen = home.node();
  // Reaches kGap above the screen's top and kMargin past both sides, to cancel the screen's own
  // margins.
  BuildRoom(stage, screen.AddChild("room", Top(kRoomHeight, -kGap).Inset(-kMargin, 0)));
  // The room was moved up by kGap, so its lower edge is at kRoomHeight - kGap; the bar starts 12
  // under that.
  Node& bar = screen.AddChild("homeBar", Top(kTabsHeight, kRoomHeight - kGap + kSpacing));
  // One node for each tab, in this order; AddPages pairs them with its pages by index.
  const std::vector<Node*> highlights =
      Tabs(bar, "tabs", Fill().Inset(0, 0, kPortionsWidth + kSpacing, 0),
           {{"HOME_TAB_FRIDGE", OpenMenuAction("Fridge"), "ui/eat"},
            {"HOME_TAB_SHELF", OpenMenuAction("Bookshelf"), "ui/book"},
            {"HOME_TAB_FURNITURE", OpenMenuAction("Furniture"), "ui/furniture"},
            {"HOME_TAB_LUXURY", OpenMenuAction("Luxury"), "ui/luxury"},
            {"HOME_TAB_EXPAND", OpenMenuAction("Expand"), "ui/expand"}});
  AddPortionsButton(bar, ui);
  Menu& fridge = AddPages(stage, screen, bar, highlights);

  // Whoever comes home finds the bed and the food one tap away.
  ui.OnOpenMenu.Subscribe(home, [&ui, &home, &fridge](const Menu& opened) {
    // The event is raised for other menus too. Opening the fridge below must not open it again,
    // and this test ends such a nested call.
    if (&opened != &home) return;
    ui.OpenMenu(fridge);
    // Position 0 is the left end, where AddFixtures starts placing.
    ui.ScrollHouseToPosition(0);
  });
  AddActions(stage.master, ui);
}
