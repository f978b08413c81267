/*
 * Covers the house and its furniture: what fits, where pieces stand, what upgrades cost and when
 * they have to wait. Purchases go through the shop lists as a player would make them, and checks
 * read both the levels on Master and the pictures in the scrolling house. Levels start at -1 for a
 * piece not owned, so the first purchase brings it to 0. The last tests look at a new life, the
 * corner buttons and a restart.
 */
#include <gtest/gtest.h>

#include "support/habits.h"
#include "support/test_game.h"

namespace {

// The cooking event is closed then.
constexpr const char* kMondayMorning = "2026-03-16T06:00:00Z";

TestGame GameWithCash(double cash, GameOptions options = {}) {
  TestGame game(std::move(options));
  game.master().cash = cash;
  game.Wait(3);
  return game;
}

void Buy(TestGame& game, const char* piece) {
  // Luxury pieces have a list of their own. Opening it before each purchase lets a test mix both
  // kinds.
  game.Tap(game.master().GetFurniture(piece)->data.isLuxury ? "OpenLuxury" : "OpenFurniture");
  game.Tap(piece);
}

bool IsInView(const TestGame& game, const char* node) {
  const Rect bounds = game.Find(node).WorldBounds();
  // Looks only sideways, the way the house scrolls. The whole width has to lie within the 1080 of
  // the view, so a piece cut off at the edge does not count.
  return bounds.min.x >= 0 && bounds.max.x <= 1080;
}

TEST(House, BedAndFoodAreAtHandWithAndWithoutTheEventsDoor) {
  for (const bool event : {true, false}) {
    TestGame game = GameWithCash(0, {.now = event ? kDefaultLaunchTime : kMondayMorning});
    EXPECT_EQ(game.IsShown("OpenCooking"), event);
    // The event's door adds 450 to what scrolls, while the size of the house itself, checked next,
    // leaves it out.
    EXPECT_EQ(game.Find("houseRect").Size().x, event ? 1630 : 1180);
    EXPECT_EQ(game.ui().GetHouseSize(), 1180);
    EXPECT_TRUE(IsInView(game, "Sleep") && IsInView(game, "RefrigeratorPicture"));

    game.Tap("OpenLuxury");
    // Moves the view away first, so that coming home has to bring the bed back into sight.
    game.ui().ScrollHouseToPosition(500);
    game.Tap("OpenStore");
    game.Tap("OpenHome");
    EXPECT_TRUE(IsInView(game, "Sleep") && game.IsShown("Fridge"));
  }
}

TEST(House, ABoughtPieceComesIntoViewInTheOrderOfTheList) {
  // 120 for the Barbell and 80 for the Bookshelf, with nothing left over.
  TestGame game = GameWithCash(200);
  Buy(game, "Barbell");
  EXPECT_TRUE(IsInView(game, "BarbellPicture"));

  // The list stays open for the next purchase.
  game.Tap("Bookshelf");
  EXPECT_EQ(game.master().cash, 0);
  // Furniture starts at 630 and a position is the middle of a piece. The Bookshelf, 240 wide,
  // stands at 120 from there, and the Barbell follows at 240 + 150, although it was bought first.
  EXPECT_EQ(game.master().GetFurniture("Bookshelf")->xPosition, 630 + 120);
  EXPECT_EQ(game.master().GetFurniture("Barbell")->xPosition, 630 + 240 + 150);
  const SentEvent event = game.Events("analytics", "home").at(0);
  EXPECT_EQ(event.Get("action_type"), "upgrade_furniture");
  EXPECT_EQ(event.Get<int>("cost_amt"), 120);
}

TEST(House, AFullHouseTakesUpgradesButNoNewPieceUntilItIsExpanded) {
  // The Bookshelf, the Barbell, its first upgrade and the first expansion, so the cash is gone
  // once the house has grown.
  TestGame game = GameWithCash(80 + 120 + 228 + 400);
  Master& master = game.master();
  // Bookshelf and Barbell reach to 630 + 240 + 300 = 1170 of 1180. The Barbell can still be
  // upgraded in place, but the Speed Bag has no room.
  for (const char* piece : {"Bookshelf", "Barbell", "Barbell", "Speed Bag"}) Buy(game, piece);
  EXPECT_EQ(game.Toast(), game.Text("MESSAGE_NO_HOUSE_SPACE"));
  EXPECT_EQ(master.GetFurniture("Barbell")->level, 1);

  game.Tap("OpenExpand");
  game.Tap("UpgradeHouse");
  EXPECT_EQ(game.TextOf("expandCostText"), "Expand for $1k");
  game.Tap("UpgradeHouse");
  EXPECT_EQ(game.Toast(), game.Text("MESSAGE_NOT_ENOUGH_CASH"));
  // There is room now but no cash, so the piece must still not appear.
  Buy(game, "Speed Bag");
  EXPECT_FALSE(game.IsShown("Speed BagPicture"));

  master.cash = 150;
  Buy(game, "Speed Bag");
  EXPECT_TRUE(game.IsShown("Speed BagPicture"));
}

TEST(House, EveryThirdLevelWaitsForAnHourOrAnAd) {
  TestGame game = GameWithCash(1e6);
  const Orvia::Furniture& bed = *game.master().GetFurniture("Bed");
  // The bed starts at 0: two purchases bring it to 2, where the gate closes, and the third only
  // opens the dialog.
  for (int i = 0; i < 3; ++i) Buy(game, "Bed");
  EXPECT_EQ(bed.level, 2);
  EXPECT_EQ(game.DialogTitle(), game.Text("JOB_PROG_GATE_POPUP_TITLE"));
  game.Tap("leftButton");
  // The ad opens the gate, so the next three purchases go through to level 5, where the next gate
  // closes.
  WatchAd(game);
  for (int i = 0; i < 3; ++i) Buy(game, "Bed");
  EXPECT_EQ(bed.level, 5);
  EXPECT_TRUE(bed.currentGate.value().active);

  game.master().RemoveAds();
  Buy(game, "Bed");
  // The list counts from 1, so the stored level 6 reads as 7.
  EXPECT_EQ(game.TextOf("Bed/card/texts/level"), "Level 7");
  EXPECT_EQ(game.Find("Sleep").Require<Image>().sprite(), Sprite("furniture/bed_3"));
}

TEST(House, EachLevelCostsMoreAndEveryThirdLocks) {
  TestGame game = GameWithCash(0);
  Master& master = game.master();
  // Without ads the gates are still set but no longer hold an upgrade back, so the loop can run
  // through all nine.
  master.RemoveAds();
  Orvia::Furniture& barbell = *master.GetFurniture("Barbell");
  // Round figures in place of the real prices: 100, then twice as much each time.
  barbell.data.baseCost = 100;
  barbell.data.multiplier = 2;
  std::vector<double> costs;
  std::vector<int> locked;
  for (int i = 0; i < 9; ++i) {
    costs.push_back(master.GetFurnitureUpgradeCost("Barbell"));
    // Exactly the price, so a charge of any other sum would show in the cash left at the end.
    master.cash = costs.back();
    game.Do("Master.UpgradeFurniture", "Barbell");
    // Nine upgrades lead from -1 to 8, with a gate at 2, 5 and 8. It has to be gone again one
    // level later, or more levels would be noted.
    if (barbell.currentGate) locked.push_back(barbell.level);
  }
  EXPECT_EQ(barbell.level, 8);
  EXPECT_EQ(master.cash, 0);
  EXPECT_EQ(std::vector<double>(costs.begin(), costs.begin() + 3), (std::vector<double>{100, 200, 400}));
  EXPECT_EQ(locked, (std::vector<int>{2, 5, 8}));
  // A name without a price gives 0 instead of failing.
  EXPECT_EQ(master.GetFurnitureUpgradeCost("Hammock"), 0);
}

TEST(House, ANewLifeKeepsNoPictureOfTheOldOne) {
  TestGame game = GameWithCash(1e6);
  for (const char* piece : {"Bed", "Barbell", "Vitality Gem"}) Buy(game, piece);
  EXPECT_TRUE(game.master().hasHPGem);

  game.master().ClearAllProgressBesidesMultiplier();
  EXPECT_FALSE(game.IsShown("BarbellPicture") || game.IsShown("Vitality GemPicture"));
  EXPECT_EQ(game.Find("Sleep").Require<Image>().sprite(), Sprite("furniture/bed_1"));
}

TEST(House, CornerButtonsFollowThePiggyBankAndThePill) {
  TestGame game;
  EXPECT_FALSE(game.CanTap("ViewPiggyBank"));
  game.master().AddCash(5);
  EXPECT_EQ(game.TextOf("piggyBankAmountHouseText"), "$5");
  EXPECT_TRUE(game.CanTap("ViewPiggyBank"));

  game.master().GetHappyPill(false);
  // A day less 31 seconds is 23:59:29, shown without the seconds.
  game.Wait(31);
  EXPECT_EQ(game.TextOf("happyPillsHouseText"), "23h 59m");
  game.master().GetHappyPill(true);
  EXPECT_EQ(game.TextOf("happyPillsHouseText"), game.Text("HOME_HP_BUT_PERMANENT"));
}

TEST(House, SurvivesARestartWithAllThatIsInIt) {
  TestGame game = GameWithCash(1e4);
  for (const char* piece : {"Bed", "Bookshelf"}) Buy(game, piece);
  game.Do("Master.UpgradeHouse");
  game.Do("Master.BuyItem", "Pizza");
  game.Do("Master.BuyItem", "Small Talk");
  // One reading of three, so the restart has unfinished progress to bring back.
  game.Do("Master.Read", "Small Talk");
  game.Wait(1.1);
  game.Tap("FoodMultButton");

  game.Restart();
  // The first expansion adds 500 to the 1180.
  EXPECT_EQ(game.ui().GetHouseSize(), 1680);
  EXPECT_EQ(game.Find("Sleep").Require<Image>().sprite(), Sprite("furniture/bed_2"));
  EXPECT_EQ(game.TextOf("foodMultText"), "10x");
  EXPECT_TRUE(game.CanTap("Pizza"));
  game.Tap("BookshelfPicture");
  EXPECT_EQ(game.TextOf("buyButtonText"), "Read 1/3");
}

}  // namespace
