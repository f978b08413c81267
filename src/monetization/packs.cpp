// Master: what the three packs hold.
#include <algorithm>

#include "core/master.h"
#include "monetization/products.h"
#include "services/delta_dna_handler.h"
#include "ui/ui_handler.h"

namespace {

// A pack's food. The pack also raises the fridge until it holds that many.
struct Groceries {
  // The name by which GiveItem knows the food.
  const char* food;
  int count;
};

constexpr Groceries kStarterGroceries{"Pizza", 20};
constexpr Groceries kThirtyGroceries{"Lobster", 10};
constexpr Groceries kHundredGroceries{"Instant Ramen", 100};

// Each level holds five slots, counted from level 0: 20 items need level 20 / 5 - 1 = 3, and 100
// need level 19. The division drops a remainder, so counts should be multiples of five. A fridge
// that is already larger keeps its level.
void RaiseRefrigerator(Master& master, int slots) {
  constexpr int kSlotsPerLevel = 5;
  Orvia::Furniture* fridge = master.GetFurniture("Refrigerator");
  if (fridge != nullptr) fridge->level = std::max(fridge->level, slots / kSlotsPerLevel - 1);
}

// Adds one house level at a time until the furniture fits. The loop relies on the house size
// growing with the level, as nothing else ends it.
void GrowHouseAroundFurniture(Master& master) {
  UIHandler& ui = *master.ui;
  while (ui.CalculateFurnitureSize("", false) > ui.GetHouseSize()) {
    ++master.house.level;
    ui.UpdateHouseRect();
  }
  ui.UpdateHouseRect();
  ui.UpdateExpandCost();
}

// A step that fails must not cost the player the rest of the pack.
void Step(const std::function<void()>& step) {
  try {
    step();
  } catch (const std::exception& exception) {
    DeltaDNAHandler::LogError("Exception - " + Describe(exception, " - "));
  }
}

// The fridge is raised before the food is given, so that there is room for it. Each grant is a
// step of its own, and the save stands outside them, so it still runs after a step has failed and
// keeps what was granted.
void GrantBigPack(Master& master, Groceries groceries, double cash, bool withPermanentPill) {
  Step([&] { master.RemoveAds(); });
  Step([&] { RaiseRefrigerator(master, groceries.count); });
  Step([&] { master.GiveItem(groceries.food, groceries.count, true); });
  Step([&] { master.AddCashFromPurchase(cash); });
  Step([&] { master.PurchaseMultiplier(1); });
  if (withPermanentPill) Step([&] { master.GetHappyPill(true); });
  Step([&] { master.ui->RefreshFurniture(); });
  Master::ForceSave();
}

}  // namespace

void Master::GetStarterPack() {
  RaiseRefrigerator(*this, kStarterGroceries.count);
  for (const char* name : {"Bookshelf", "Barbell", "Speed Bag", "Punching Bag"}) {
    // Lifts a piece below level 0 to level 0 and leaves a better one as it is.
    if (Orvia::Furniture* piece = GetFurniture(name)) piece->level = std::max(piece->level, 0);
  }
  // Must follow the level changes above, because it measures the furniture that the pack has just
  // added.
  GrowHouseAroundFurniture(*this);
  GiveItem(kStarterGroceries.food, kStarterGroceries.count, true);
  AddCashFromPurchase(ScaledStoreCash(*this, tier1BaseCash));
  ui->RefreshFurniture();
  ForceSave();
}

void Master::GetThirtyDollarPack() { GrantBigPack(*this, kThirtyGroceries, kThirtyPackCash, false); }

void Master::GetHundredDollarPack() { GrantBigPack(*this, kHundredGroceries, kHundredPackCash, true); }
