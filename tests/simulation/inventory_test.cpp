/*
 * Buys, gives and removes items in a running test game and checks cash, amounts owned, labels and
 * toasts. The store tests mostly begin in GameInTheStore, then go on through taps or named
 * actions, while the inventory tests call Master directly. Both routes end in the same Master,
 * whose public fields the tests also set to arrange a case. The last test instead starts games
 * from altered content tables and matches the reason they fail.
 */
#include <gmock/gmock.h>

#include "support/content_fault.h"
#include "support/test_game.h"

namespace {

using testing::HasSubstr;

TestGame GameInTheStore(double cash, GameOptions options = {}) {
  TestGame game(std::move(options));
  game.master().cash = cash;
  // Until the analytics service has started.
  game.Wait(3);
  game.Tap("OpenStore");
  return game;
}

// Two lobsters at 45 each take the 100 down to 10. The toast counts one purchase, the card counts
// everything owned, and the card in the home must agree with the one in the store.
TEST(Store, SellsFoodIntoTheFridgeInThePlayersLanguage) {
  TestGame game = GameInTheStore(100, {.locale = "de-DE"});
  game.Tap("Lobster");
  game.Tap("Lobster");
  EXPECT_EQ(game.master().cash, 10);
  EXPECT_EQ(game.Toast(), "1 × Hummer gekauft");
  EXPECT_EQ(game.TextOf("Lobster/card/texts/itemOwned"), "Im Besitz: 2");

  game.Tap("OpenHome");
  EXPECT_EQ(game.TextOf("Lobster/card/texts/itemOwned"), "Im Besitz: 2");
  const SentEvent event = game.Events("analytics", "shopping").at(0);
  EXPECT_EQ(event.Get("action_type"), "Food");
  EXPECT_EQ(event.Get("action_sub_type"), "Lobster");
  EXPECT_EQ(event.Get<int>("cost_amt"), 45);
  EXPECT_EQ(event.Get("multiplier_type"), "1x");
}

// Each refusal has to leave cash and stock alone. With 1 in cash Small Talk is refused for the
// money, and with 500 for the furniture, so the cash check comes first. The last Pizza case sets
// the multiplier to -1, which stands for Max, and reports missing space although cash is short
// too.
TEST(Store, RefusesInOrderAndChargesNothing) {
  struct Case {
    const char* item;
    double cash;
    int storeMult;
    const char* toast;
  };
  TestGame game = GameInTheStore(0);
  // Four of the five fridge slots are taken, so ten pizzas cannot fit although 500 would pay for
  // them.
  game.master().GiveItem("Salad", 4);
  for (const Case& c : {Case{"Small Talk", 1, 1, "MESSAGE_NOT_ENOUGH_CASH"},
                        {"Small Talk", 500, 1, "MESSAGE_LACK_FURN"},
                        {"Pizza", 500, 10, "MESSAGE_NO_SPACE"},
                        {"Yacht", 500, 1, "MESSAGE_NOT_ENOUGH_CASH"},
                        {"Pizza", 1, -1, "MESSAGE_NO_SPACE"}}) {
    SCOPED_TRACE(std::string(c.item) + " " + c.toast);
    game.master().cash = c.cash;
    game.master().storeMult = c.storeMult;
    game.Do("Master.BuyItem", c.item);
    EXPECT_EQ(game.Toast(), game.Text(c.toast));
    EXPECT_EQ(game.master().cash, c.cash);
    EXPECT_EQ(game.master().AmountOwned(c.item, game.master().GetItemType(c.item)), 0);
  }
}

// A pizza costs 8, so 56 would pay for seven, but one slot is free and Max buys one: 56 - 8 = 48.
TEST(Store, MaxBuysWhatFitsAndNeverRefundsAnOverfullFridge) {
  TestGame game = GameInTheStore(56);
  Master& master = game.master();
  master.GiveItem("Salad", 4);
  game.Wait(0.02);
  EXPECT_EQ(game.TextOf("StoreFood/notes/room"), "Free in the fridge: 1 of 5");
  EXPECT_FALSE(game.IsShown("StoreFood/notes/priceEach"));
  game.Tap("StoreMultButton");
  EXPECT_TRUE(game.IsShown("StoreFood/notes/priceEach"));
  game.Tap("StoreMultButton");
  EXPECT_EQ(game.TextOf("storeMultText"), game.Text("STORE_MULT_CYCLE_3"));
  game.Tap("Pizza");
  EXPECT_EQ(master.AmountOwned("Pizza", "Food"), 1);
  EXPECT_EQ(master.cash, 48);
  EXPECT_EQ(game.TextOf("StoreFood/notes/room"), "Free in the fridge: 0 of 5");

  // An overfull fridge has no room, rather than less than none.
  master.GiveItem("Salad", 3, true);
  // The fridge now holds eight items in five slots. Counting the room as 5 - 8 = -3 would sell
  // minus three pizzas and raise the cash from 48 to 72.
  game.Tap("Pizza");
  EXPECT_EQ(master.AmountOwned("Pizza", "Food"), 1);
  EXPECT_EQ(master.cash, 48);
  EXPECT_EQ(game.TextOf("StoreFood/notes/room"), "Free in the fridge: 0 of 5");
}

// One tap sets the amount to 10x, yet the 29,000 pays for exactly one of each luxury. Tapping the
// owned Used Car with no cash left switches the reducer from 20 back to 10 and adds no fourth
// item.
TEST(Store, SellsALuxuryOnceAndSwitchesCarsForFree) {
  TestGame game = GameInTheStore(29'000);
  Master& master = game.master();
  game.Tap("StoreMultButton");
  game.Tap("OpenStoreLuxury");
  for (const char* luxury : {"Used Car", "Family Car", "Gold Watch"}) game.Tap(luxury);
  EXPECT_EQ(master.cash, 0);
  EXPECT_EQ(master.workTimeReducer, 20);

  game.Tap("Gold Watch");
  EXPECT_EQ(game.Toast(), game.Text("MESSAGE_ALREADY_HAVE"));
  game.Tap("Used Car");
  EXPECT_EQ(master.workTimeReducer, 10);
  EXPECT_EQ(master.GetAmountOfItemTypeOwned("Luxury"), 3);
}

TEST(Store, ShowsOffAFirstLuxuryThatIsNoCar) {
  TestGame game = GameInTheStore(8000);
  // A reducer set beforehand shows that buying the watch leaves it alone; starting from 0 could
  // not tell that from a reset.
  game.master().workTimeReducer = 10;
  game.Do("Master.BuyItem", "Gold Watch");
  EXPECT_EQ(game.Toast(), "Your pride and joy: Gold Watch");
  EXPECT_EQ(game.master().workTimeReducer, 10);
  game.Wait(0.2);
  EXPECT_EQ(Settings::GetInt("ACHIEVEMENT_WARMWHEELS"), 1);
}

TEST(Store, TheAmountButtonsCycleThroughOneTenAndMax) {
  TestGame game;
  Master& master = game.master();
  for (const char* key : {"STORE_MULT_CYCLE_2", "STORE_MULT_CYCLE_3", "STORE_MULT_CYCLE_1"}) {
    EXPECT_EQ(master.CycleStoreMult(), key);
  }
  for (const char* label : {"10x", "Max", "1x"}) EXPECT_EQ(master.CycleFoodMult(), label);
  EXPECT_EQ(master.storeMult, 1);
  EXPECT_EQ(master.foodMult, 1);
}

TEST(Inventory, CutsGiftsToTheFreeSlots) {
  TestGame game;
  Master& master = game.master();
  // Half a pizza adds no item, and neither does Small Talk, which the store refuses for lack of
  // furniture.
  master.GiveItem("Pizza", 0.5);
  master.GiveItem("Small Talk");
  master.GiveItem("Moon Rock");
  EXPECT_TRUE(master.inventory.empty());

  master.GiveItem("Pizza", 4);
  master.GiveItem("Salad", 3);
  EXPECT_EQ(master.AmountOwned("Salad", "Food"), 1);
}

TEST(Inventory, RemovesOnlyWhatIsOwnedAndForgetsTheLastCopysProgress) {
  TestGame game;
  Master& master = game.master();
  // AddItem puts in the book that GiveItem turns away in an empty home.
  master.AddItem("Small Talk", 1);
  master.bookProgress["Small Talk"] = 2;
  master.RemoveItem("Pizza", 1);
  master.RemoveItem("Easy Puzzles", 1);
  // Comparing the whole map also catches empty kinds or zero counts left behind by removing items
  // that were not owned.
  EXPECT_EQ(master.inventory, (decltype(master.inventory){{"Book", {{"Small Talk", 1}}}}));

  master.RemoveItem("Small Talk", 1);
  EXPECT_TRUE(master.inventory.empty());
  EXPECT_TRUE(master.bookProgress.empty());
  EXPECT_EQ(game.ui().GetItemEntry("Book", "Small Talk"), nullptr);
}

TEST(Inventory, DrawsNothingFromAListWithoutTheKind) {
  TestGame game;
  Master& master = game.master();
  for (int i = 0; i < 20; ++i) EXPECT_EQ(master.GetRandomFoodItem()->data.TypeName(), "Food");
  // Turning every item into a luxury leaves both draws without candidates, and they must answer
  // null instead of picking from an empty list.
  for (Orvia::Item& item : master.items) item.data.type = Orvia::ItemData::Type::Luxury;
  EXPECT_EQ(master.GetRandomFoodItem(), nullptr);
  EXPECT_EQ(master.GetRandomNonLuxuryItem(), nullptr);
}

TEST(Inventory, ContentThatWouldBreakTheStoreOrTheHouseIsRefused) {
  EXPECT_THAT(ContentFault("items.json", R"("price": 45)", R"("price": 60)"), HasSubstr("cheaper"));
  EXPECT_THAT(ContentFault("items.json", R"("Pizza")", R"("Calzone")"), HasSubstr("Pizza"));
  EXPECT_THAT(ContentFault("house.json", R"("Bed")", R"("Hammock")"), HasSubstr("Bed"));
  EXPECT_THAT(ContentFault("house.json", R"("baseLevel": 0)", R"("baseLevel": -1)"), HasSubstr("must own"));
}

}  // namespace
