// The room that scrolls sideways, the furniture in it, and the lists from which that is bought.
#include <algorithm>
#include <array>
#include <cmath>

#include "core/formatting.h"
#include "core/localized_text.h"
#include "core/master.h"
#include "minigames/cooking/cooking_game_manager.h"
#include "services/delta_dna_handler.h"
#include "ui/furniture_picture.h"
#include "ui/list_entries.h"
#include "ui/list_rows.h"
#include "ui/menu.h"
#include "ui/ui_handler.h"

using Orvia::Furniture;

namespace {

// The strip's size is set as what exceeds this width: the first house has 1180 - 1080 = 100 to
// scroll.
constexpr float kViewWidth = 1080;
constexpr float kFirstHouseWidth = 1180;
constexpr float kExpansionWidth = 500;

struct Gem {
  const char* name;
  bool Master::*owned;
};

constexpr std::array<Gem, 5> kGems{{{"Vitality Gem", &Master::hasHPGem},
                                    {"Stamina Gem", &Master::hasStamGem},
                                    {"Resilience Gem", &Master::hasResGem},
                                    {"Int. Gem", &Master::hasIntGem},
                                    {"Charisma Gem", &Master::hasChaGem}}};

// Zero unless the cooking event is announced, so the house normally starts at the left edge.
float EntranceWidth() {
  const Handle<CookingGameManager>& cooking = CookingGameManager::instance;
  return cooking && cooking->liveops.IsAnnounced() ? kEventEntranceWidth : 0;
}

// Must agree with the content node chosen in AddRow, since `entryIndex` counts within one of these
// two lists.
UIHandler::Rows<FurnitureEntry>& RowsFor(UIHandler& ui, const Furniture& piece) {
  return piece.data.isLuxury ? ui.luxuryEntries : ui.furnitureEntries;
}

void WriteLevel(FurnitureEntry& row, const Master& master, const Furniture& piece) {
  // Levels of owned pieces count from zero, so level 0 reads as 1.
  row.level->SetText(piece.IsOwned() ? LocalizationUtils::GetWithNumber(
                                           "STATS_LEVEL", Culture::Current().General(piece.level + 1.0))
                                     : LocalizationUtils::Get("FURN_ENTRY_LEVEL_NOT_OWNED"));
  row.upgradeCost->SetText(
      LocalizationUtils::GetWithMoney(piece.IsOwned() ? "FURN_ENTRY_BUT_UPGRADE" : "FURN_ENTRY_BUT_PURCH",
                                      master.GetFurnitureUpgradeCost(piece.furnitureName)));
}

void AddRow(UIHandler& ui, Furniture& piece) {
  UIHandler::Rows<FurnitureEntry>& rows = RowsFor(ui, piece);
  Node& content = piece.data.isLuxury ? *ui.luxuryContent : *ui.furnitureContent;
  FurnitureEntry& row = AddListRow(*ui.furnitureEntryPrefab, content, rows.size(), piece.furnitureName);
  row.furnitureName->SetText(piece.furnitureNameLocalized());
  row.descText->SetText(piece.data.descriptionLocalized());
  row.furnitureImage->SetSprite(piece.data.icon);
  WriteLevel(row, *ui.master, piece);
  // The action keeps a reference to the piece, so master->furniture must not move its elements
  // while the rows stand.
  row.upgradeButton->onClick.Subscribe(ui,
                                       [&ui, &piece] { ui.master->UpgradeFurniture(piece.furnitureName); });
  // Taken before the row is appended, when the size is still the index the row will get.
  // UpdateSpecificFurniture finds the row by it.
  piece.data.entryIndex = static_cast<int>(rows.size());
  rows.emplace_back(row);
  SizeList(content, rows.size());
}

// Places the picture, then makes it tappable if the piece has a use: reading, training or
// studying. Other pieces stay without a tag.
void AddPicture(UIHandler& ui, Furniture& piece) {
  FurniturePicture& picture = FurniturePicture::Place(piece, *ui.furniturePrefab, *ui.houseModule);
  if (piece.furnitureName == "Bookshelf") {
    picture.Offer("HOME_TAG_READ").onClick.Subscribe(ui, [&ui] {
      ui.OpenMenu(*ui.menuObjects.at(UIHandler::kBookshelfMenuIndex));
    });
  }
  if (piece.data.isEquipment) {
    picture.Offer("HOME_TAG_TRAIN").onClick.Subscribe(ui, [&ui, &piece] {
      ui.master->Exercise(piece.furnitureName);
    });
  }
  if (piece.data.isComputer) {
    picture.node().SetName("Open" + ui.compBD->name());
    picture.Offer("HOME_TAG_STUDY").onClick.Subscribe(ui, [&ui] { ui.OpenMenu(*ui.compBD); });
  }
}

void ShowLook(const Furniture& piece) {
  const std::vector<Sprite>& looks = piece.data.graphics;
  // Levels beyond the last sprite keep the last one: with three looks, level 5 shows index 2. The
  // list must hold at least one, or at() throws.
  piece.data.graphic->SetSprite(looks.at(std::min(static_cast<std::size_t>(piece.level), looks.size() - 1)));
}

// Only ever sets a flag, never clears one. The names in kGems must equal the pieces' names
// exactly.
void NoteGem(Master& master, const Furniture& piece) {
  for (const Gem& gem : kGems) {
    if (piece.data.isLuxury && piece.furnitureName == gem.name) master.*gem.owned = true;
  }
}

}  // namespace

// At level 2 with the event announced, the house is 2180 wide and the strip gets 450 + 2180 - 1080
// = 1550. The module gives up 450 of its width and shifts by half of that, 225, so that the whole
// gap opens on the left. The view then returns to the start.
void UIHandler::UpdateHouseRect() {
  const float entrance = EntranceWidth();
  houseRect->SetSizeDelta({entrance + GetHouseSize() - kViewWidth, houseRect->SizeDelta().y});
  houseModule->SetSizeDelta({-entrance, 0});
  houseModule->SetAnchoredPosition({entrance / 2, 0});
  ScrollHouseToPosition(0);
}

// Not measured on the strip, whose offsets pick up rounding errors as it scrolls.
float UIHandler::GetHouseSize() const {
  // Level 0 gives 1180, level 2 gives 1180 + 2 * 500 = 2180.
  return kFirstHouseWidth + kExpansionWidth * DeltaDNAHandler::ConvertToFloat(master->house.level);
}

// Adds up the floor space of the owned pieces except the named one; with `checkPresent`, only of
// those whose picture stands in the room.
float UIHandler::CalculateFurnitureSize(const std::string& ignoreFurn, bool checkPresent) const {
  float size = 0;
  for (const Furniture& piece : master->furniture) {
    if (piece.furnitureName == ignoreFurn || !piece.IsOwned()) continue;
    if (!checkPresent || piece.data.presentInScene) size += piece.data.spaceRequirement;
  }
  return size;
}

void UIHandler::ClearAllFurnitureInstances() {
  for (Furniture& piece : master->furniture) {
    // Fixtures keep their picture and their `presentInScene`, which is how RefreshFurniture knows
    // to leave room for them.
    if (IsFixture(piece)) continue;
    // A life reset clears `presentInScene` while the picture still stands.
    if (piece.data.graphic) piece.data.graphic->node().DestroyNow();
    piece.data.presentInScene = false;
  }
}

// Rebuilds both shop lists and all pictures but the fixtures. Every piece gets a row, owned or
// not, while only owned ones get a picture.
void UIHandler::RefreshFurniture() {
  DestroyRows(furnitureEntries);
  DestroyRows(luxuryEntries);
  ClearAllFurnitureInstances();

  // Has to follow the clearing, so that only the space of what still stands is counted and new
  // pictures start to the right of it.
  float x = CalculateFurnitureSize("", /*checkPresent=*/true);
  for (Furniture& piece : master->furniture) {
    AddRow(*this, piece);
    if (!piece.IsOwned()) continue;
    if (!piece.data.presentInScene) {
      // The position is the piece's middle: with x at 600, a piece needing 300 stands at 750 and
      // the next one starts at 900.
      piece.xPosition = x + piece.data.spaceRequirement / 2;
      x += piece.data.spaceRequirement;
      AddPicture(*this, piece);
    }
    ShowLook(piece);
    NoteGem(*master, piece);
  }
}

void UIHandler::UpdateSpecificFurniture(int index) {
  const Furniture& piece = master->furniture.at(index);
  WriteLevel(*RowsFor(*this, piece).at(piece.data.entryIndex), *master, piece);
  if (!piece.IsOwned()) return;
  // A piece just bought has no picture yet, so everything is laid out anew. That destroys the row
  // written above, so no reference to a row may be kept past this call.
  if (!piece.data.presentInScene) RefreshFurniture();
  ShowLook(piece);
}

void UIHandler::UpdateExpandCost() {
  expandCostText->SetText(LocalizationUtils::GetWithMoney("EXPAND_BUTTON", master->GetHouseUpgradeCost()));
  expandHouseCurrentSizeText->SetText(
      LocalizationUtils::GetWithGrouped("EXPAND_CUR_SIZE", master->house.level));
}

// Moves both edges by the same amount, which keeps the strip's size: with 600 hidden, scrolling to
// 200 sets the offsets to -200 and 400, still 600 apart. At 600 the right offset is 0, the far end
// of the house.
void UIHandler::ScrollHouseToPosition(float xPos) {
  const Placement strip = houseRect->placement();
  const float hidden = std::abs(strip.offsetMax.x - strip.offsetMin.x);
  houseRect->SetOffsets({-xPos, strip.offsetMin.y}, {hidden - xPos, strip.offsetMax.y});
}

void UIHandler::ScrollHouseRectToFurniture(const Furniture* f, bool closeFurnitureMenu) {
  if (f == nullptr) return;
  // Brings the piece's middle to the middle of the screen: with an entrance of 450, a position of
  // 750 and a screen 1080 wide, it scrolls to 660.
  ScrollHouseToPosition(EntranceWidth() + f->xPosition -
                        static_cast<float>(Application::Device().screenWidth) / 2);
  if (!closeFurnitureMenu) return;
  for (const Handle<Menu>& menu : {furnitureUpgradesMenu, luxuryHouseMenu}) {
    if (menu) CloseMenu(*menu);
  }
}

void UIHandler::UpdatePiggyBankHouseText() {
  if (!master) return;
  const double amount = master->GetPiggyBankAmount();
  piggyBankAmountHouseText->SetText(MoneyText(amount));
  // An empty piggy bank cannot be tapped.
  piggyBankHouseButton->SetInteractable(amount > 0);
}

void UIHandler::UpdateHappyPillHouseText() {
  if (!master) return;
  const std::optional<Orvia::HappyPill>& pill = master->happyPill;
  if (pill && pill->permanent) {
    TextExtensions::SetLocalizedKeyword(happyPillsHouseText, "HOME_HP_BUT_PERMANENT");
    return;
  }
  // Without a pill the time left is a default one, so the text keeps its form.
  const Orvia::HappyPill::TimeLeft left = pill ? pill->GetTimeLeft() : Orvia::HappyPill::TimeLeft{};
  TextExtensions::SetLocalizedKeywordWithParams(happyPillsHouseText, "HOME_HP_BUT_TIME",
                                                {{"hours", Culture::Current().Grouped(left.hours)},
                                                 {"minutes", Culture::Current().Grouped(left.minutes)}});
}
