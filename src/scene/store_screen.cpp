// The item store: a list each for food, books and luxuries, and the button for the amount of a purchase.
#include <algorithm>

#include "core/localization.h"
#include "core/localized_text.h"
#include "scene/screens.h"
#include "scene/stage.h"
#include "scene/tab_pages.h"
#include "scene/tables/belongings.h"
#include "scene/theme.h"
#include "ui/list_entries.h"

using namespace theme;

namespace {

// The notes and the list below them share this height: AddNotes gives it to the notes and
// AddAisles insets the list by it, so changing it moves both together.
constexpr float kNotesHeight = 64;

// Above an aisle's list: how much room is left for what it sells, and, while more than one is bought at a
// time, that the prices on the buttons are for one.
class AisleNotes : public Component {
 public:
  AisleNotes(std::string type, Text& room, Text& price)
      : type_(std::move(type)), room_(room), price_(price) {}

 private:
  // Fills the texts as the page appears, without waiting for the next frame.
  void OnShow() override { OnFrame(); }
  // Reads the master's current state every frame, so purchases, meals and a new amount per
  // purchase show up without anyone having to notify this component.
  void OnFrame() override {
    if (!Master::instance) return;
    const Master& master = *Master::instance;
    price_->node().SetActive(master.storeMult != 1);
    if (type_ == "Luxury") return;
    // Luxuries have left by now, so whatever is not food is counted against the book slots.
    const double slots = type_ == "Food" ? master.GetFridgeSlots() : master.GetBookSlots();
    // Owning more than there is room for shows as no room: with 10 slots and 12 items owned, 10 -
    // 12 = -2 is raised to 0.
    const double free = std::max(slots - master.GetAmountOfItemTypeOwned(type_), 0.0);
    const Culture& culture = Culture::Current();
    room_->SetText(LocalizationUtils::GetWithParams(
        type_ == "Food" ? "STORE_ROOM_FRIDGE" : "STORE_ROOM_SHELF",
        {{"number", culture.Grouped(free)}, {"total", culture.Grouped(slots)}}));
  }

  std::string type_;
  Handle<Text> room_, price_;
};

void AddNotes(Node& aisle, const std::string& type) {
  Node& notes = aisle.AddChild("notes", Top(kNotesHeight).Inset(8, 0));
  const TextStyle style = CaptionStyle().OneLine();
  Text& room = Label(notes, "room", Fill().Column(0, 2), style.Colored(kInk));
  // This text is set once, here, because OnFrame returns before it touches the room text of a
  // luxury aisle.
  if (type == "Luxury") TextExtensions::SetLocalizedKeyword(room, "STORE_ROOM_LUXURY");
  Text& price = Words(notes, "STORE_PRICE_EACH", Fill().Column(1, 2), style.RightAligned(), "priceEach");
  notes.Add<AisleNotes>(type, room, price);
}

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
  // The header's first child gives up the button's width and a gap on its right, so the two do not
  // overlap.
  header.Child(0).Place(Fill().Inset(0, 0, kButtonWidth + kGap, 0));
  // The label shown until it is first changed is the second keyword of the list, and at() throws
  // if there are fewer than two. The action's name must match the one that AddActions registers,
  // since both are plain strings.
  Button& amount = WordButton(header, Master::STORE_MULTS_KEYWORDS.at(1), Action("UIHandler.StoreMultButton"),
                              Right(kButtonWidth), Tone::Secondary);
  ui.storeMultText = amount.node().GetInChildren<Text>();
  ui.storeMultText->node().SetName("storeMultText");
}

void AddAisles(Stage& stage, Menu& screen, const Node& header) {
  // The order matters: AddAisles pairs the tabs with UIHandler::types and with the slots of
  // storeContents by index, so a tab that is moved here would head another type's list.
  const std::vector<TabLabel> tabs{{"STORE_TAB_FOOD", OpenMenuAction("StoreFood"), "ui/eat"},
                                   {"STORE_TAB_BOOKS", OpenMenuAction("StoreBooks"), "ui/book"},
                                   {"STORE_TAB_LUXURY", OpenMenuAction("StoreLuxury"), "items/sports_car"}};
  const std::vector<Menu*> aisles = AddTabPages(stage, screen, Below(header, 150, 16), tabs, -kGap);
  for (std::size_t i = 0; i < aisles.size(); ++i) {
    Node& aisle = aisles.at(i)->node();
    AddNotes(aisle, UIHandler::types.at(i));
    stage.ui.storeContents.at(i) = List(aisle, "storeContent", Fill().Inset(0, kNotesHeight, 0, 0));
  }
  // The last slot belongs to no tab and gets an empty node among the templates. storeContents
  // therefore needs at least one slot more than there are tabs, or this line would replace the
  // last aisle's list.
  stage.ui.storeContents.back() = stage.templates.AddChild("emptyStoreContent");
}

void AddActions(Master& master, UIHandler& ui) {
  AddRowAction("Master.BuyItem", master, &Master::BuyItem, &Master::GetItem);
  AddRowAction("Master.Eat", master, &Master::Eat, &Master::GetItem);
  AddRowAction("Master.Read", master, &Master::Read, &Master::GetItem);
  ActionTable::Add("UIHandler.StoreMultButton", ui, &UIHandler::StoreMultButton);
}

}  // namespace

// The header is made before the aisles because their strip of tabs is placed relative to it.
void BuildStoreScreen(Stage& stage) {
  stage.master.items = ReadItems(stage.content.Load("items.json"));
  stage.ui.storeEntryPrefab = AddRowTemplate(stage.templates);
  Menu& screen = stage.AddScreen("Store", Tab::Store);
  Node& header = Header(screen.node(), "STORE_TITLE");
  AddHeader(header, stage.ui);
  AddAisles(stage, screen, header);
  AddActions(stage.master, stage.ui);
}
