// The item store: a list each for food, books and luxuries, and the button for the amount of a purchase.
#include "scene/screens.h"
#include "scene/stage.h"
#include "scene/tab_pages.h"
#include "scene/tables/belongings.h"
#include "scene/theme.h"
#include "ui/list_entries.h"

using namespace theme;

namespace {

ItemEntry& AddRowTemplate(Node& templates) {
  const ListRow row = RowTemplate(templates, "storeEntryPrefab");
  auto& entry = row.node.Add<ItemEntry>();
  entry.itemImage = row.icon;
  entry.itemName = RowTitle(row, "itemName");
  entry.itemDescription = RowDescription(row, "itemDescription");
  entry.itemOwned = RowTally(row, "itemOwned");
  entry.buyButton = ButtonFace(row.card, "buyButton", RowButtonPlacement(), Tone::Primary);
  entry.buyButtonText = ButtonLabel(*entry.buyButton, "buyButtonText", Tone::Primary);
  return entry;
}

void AddHeader(Node& header, UIHandler& ui) {
  constexpr float kButtonWidth = 320;
  header.Child(0).Place(Fill().Inset(0, 0, kButtonWidth + kGap, 0));
  Button& amount = WordButton(header, Master::STORE_MULTS_KEYWORDS.at(1), Action("UIHandler.StoreMultButton"),
                              Right(kButtonWidth), Tone::Secondary);
  ui.storeMultText = amount.node().GetInChildren<Text>();
  ui.storeMultText->node().SetName("storeMultText");
}

void AddAisles(Stage& stage, Menu& screen, const Node& header) {
  const std::vector<TabLabel> tabs{{"STORE_TAB_FOOD", OpenMenuAction("StoreFood"), "ui/eat"},
                                   {"STORE_TAB_BOOKS", OpenMenuAction("StoreBooks"), "ui/book"},
                                   {"STORE_TAB_LUXURY", OpenMenuAction("StoreLuxury"), "items/sports_car"}};
  const std::vector<Menu*> aisles = AddTabPages(stage, screen, Below(header, 150, 16), tabs, -kGap);
  for (std::size_t i = 0; i < aisles.size(); ++i) {
    stage.ui.storeContents.at(i) = List(aisles.at(i)->node(), "storeContent", Fill());
  }
  stage.ui.storeContents.back() = stage.templates.AddChild("emptyStoreContent");
}

void AddActions(Master& master, UIHandler& ui) {
  AddRowAction("Master.BuyItem", master, &Master::BuyItem, &Master::GetItem);
  AddRowAction("Master.Eat", master, &Master::Eat, &Master::GetItem);
  AddRowAction("Master.Read", master, &Master::Read, &Master::GetItem);
  ActionTable::Add("UIHandler.StoreMultButton", ui, &UIHandler::StoreMultButton);
}

}  // namespace

void BuildStoreScreen(Stage& stage) {
  stage.master.items = ReadItems(stage.content.Load("items.json"));
  stage.ui.storeEntryPrefab = AddRowTemplate(stage.templates);
  Menu& screen = stage.AddScreen("Store", Tab::Store);
  Node& header = Header(screen.node(), "STORE_TITLE");
  AddHeader(header, stage.ui);
  AddAisles(stage, screen, header);
  AddActions(stage.master, stage.ui);
}
