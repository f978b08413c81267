/*
 * Buys products from the simulated store and checks what the player then owns: cash, multiplier,
 * gems, food, furniture and timed boosters. A purchase goes by product id to the purchaser, is
 * confirmed on the store's sheet, and is granted to the master object that the tests read.
 * Boosters run on the game's clock, but take effect or end when their check is called, so those
 * tests move time first and then call it.
 */
#include <cmath>

#include "monetization/customer.h"

namespace {

// Store cash is tripled for this player: twice for the earnings, and half again for the multiplier.
TestGame EstablishedPlayer() {
  TestGame game = SettledGame();
  game.master().lifetimeCash = 12'500;
  game.master().piggyBank = 700;
  game.master().multiplier = 0.5;
  // A product on double offer would pay more than the table below says.
  ClearDoubleOffer(game);
  return game;
}

// Amounts are what the purchase adds. Those left out stay 0, so a row also states what its product
// must not grant.
struct ProductCase {
  const char* id;
  // The row's text has this in it.
  const char* promise;
  double cash = 0;
  double multiplier = 0;
  double gems = 0;
};

// Not every amount is tripled. The tier of 2,500 pays 7,500, but ov2.10k_offer follows the
// multiplier alone, 10,000 * 1.5 = 15,000, and the 100 dollar pack pays the same 100,000 as to a
// new player. The piggy bank pays the 700 it holds. Gems are the base plus the bonus, as in 150 +
// 15 = 165.
constexpr ProductCase kProducts[] = {
    {"ov2.cashtier1", "$7.5k", 7'500},
    {"ov2.cashtier2", "$18k", 18'000},
    {"ov2.cashtier3", "$45k", 45'000},
    {"ov2.cashtier4", "$120k", 120'000},
    {"ov2.mult1", "+1 ", 0, 1},
    {"ov2.mult2", "+2 ", 0, 2},
    {"ov2.mult3", "+5 ", 0, 5},
    {"ov2.mult4", "+10 ", 0, 10},
    {"ov2.10k_offer", "$15k", 15'000},
    {"ov2.cash_every_day", "$45k now, then $4.5k", 45'000},
    {"ov2.piggy_bank", "$700", 700},
    {"ov2.happy_pill", "24 hours"},
    {"ov2.starter_pack", "$7.5k", 7'500},
    {"ov2.30_dollar_pack", "$30k", 30'000, 1},
    {"ov2.100_dollar_pack", "$100k", 100'000, 1},
    {"ov2.no_ads_cash_offer", "No banner", 45'000},
    {"ov2.gems_1", "150 <size=75%>+15 ", 0, 0, 165},
    {"ov2.gems_2", "250 <size=75%>+50 ", 0, 0, 300},
    {"ov2.gems_3", "400 <size=75%>+100 ", 0, 0, 500},
    {"ov2.gems_4", "500 <size=75%>+150 ", 0, 0, 650},
    {"ov2.gems_5", "1,000 <size=75%>+350 ", 0, 0, 1'350},
};

TEST(Grants, EachProductGrantsWhatItsRowSays) {
  for (const ProductCase& product : kProducts) {
    SCOPED_TRACE(product.id);
    TestGame game = EstablishedPlayer();
    const Master& master = game.master();
    const double level = Master::GetCurrentLevel();
    game.Tap("OpenCashShop");
    if (product.gems > 0) game.Tap("gemsTab");
    EXPECT_NE(game.TextOf(product.id).find(product.promise), std::string::npos) << game.TextOf(product.id);
    // Read before the purchase, since the row's own promise is the expected result for the ads
    // afterwards.
    const bool promisesNoAds = game.IsShown(std::string(product.id) + "/noAdsBanner");
    game.Tap(product.id);
    ConfirmPurchase(game);

    EXPECT_EQ(master.cash, 20 + product.cash);
    EXPECT_EQ(master.multiplier, 0.5 + product.multiplier);
    EXPECT_EQ(master.gems, product.gems);
    EXPECT_EQ(Master::GetCurrentLevel(), level);
    EXPECT_EQ(Master::AdsRemoved(), promisesNoAds);
    EXPECT_EQ(game.IsShown("bannerAd"), !promisesNoAds);
    EXPECT_EQ(game.Events("store", "complete").size(), 1);
  }
}

TEST(Grants, TheDoubleOfferPaysTwiceAndThenMovesOn) {
  TestGame game = EstablishedPlayer();
  Master& master = game.master();
  master.lifetimeCash = 100'000;
  master.GetIAP("ov2.cashtier2")->doublePurchase = true;
  game.Tap("OpenCashShop");
  // Higher lifetime earnings raise the price in game cash: a single grant would now be 81,000,
  // against 18,000 in the table, and the offer doubles it to 162,000.
  EXPECT_EQ(game.TextOf("ov2.cashtier2/texts/nameText"), "$162k");
  Buy(game, "ov2.cashtier2");
  EXPECT_EQ(master.cash, 20 + 162'000);
  // The offer has left the product that was bought and stands on exactly one other or renewed
  // product, so it is never lost or multiplied by a purchase.
  EXPECT_EQ(std::ranges::count(master.IAPs, true, &Orvia::IAPData::doublePurchase), 1);

  master.GetIAP("ov2.mult3")->doublePurchase = true;
  Buy(game, "ov2.mult3");
  // The multiplier is doubled too: 0.5 + 2 * 5.
  EXPECT_EQ(master.multiplier, 10.5);
}

TEST(Grants, PacksStockTheFridgeAndNeverShrinkIt) {
  const struct {
    const char* id;
    const char* food;
    int count;
  } packs[] = {{"ov2.starter_pack", "Pizza", 20},
               {"ov2.30_dollar_pack", "Lobster", 10},
               {"ov2.100_dollar_pack", "Instant Ramen", 100}};
  for (const auto& pack : packs) {
    for (const int level : {0, 5}) {
      SCOPED_TRACE(pack.id);
      TestGame game = SettledGame();
      Master& master = game.master();
      master.GetFurniture("Refrigerator")->level = level;
      const double owned = master.AmountOwned(pack.food, "Food");
      Buy(game, pack.id);
      EXPECT_EQ(master.AmountOwned(pack.food, "Food"), owned + pack.count);
      // A fridge has level * 5 + 5 slots, so 5 at level 0 and 30 at level 5. Twenty pizzas raise
      // the first to 20 and leave the second at 30.
      EXPECT_EQ(master.GetFridgeSlots(), std::max(pack.count, level * 5 + 5));
      EXPECT_EQ(master.HasHappyPill(), pack.count == 100);
    }
  }
}

TEST(Grants, TheStarterPackGrowsTheHouseJustEnoughForItsFurniture) {
  TestGame game = SettledGame();
  game.master().GetFurniture("Barbell")->level = 2;
  Buy(game, "ov2.starter_pack");
  EXPECT_EQ(game.master().GetFurniture("Barbell")->level, 2);
  for (const char* name : {"Bookshelf", "Speed Bag", "Punching Bag"}) {
    EXPECT_EQ(game.master().GetFurniture(name)->level, 0) << name;
  }
  // The room left must not be negative, or the furniture would not fit, and must stay below 500,
  // or the house grew more than needed.
  const float spare = game.ui().GetHouseSize() - game.ui().CalculateFurnitureSize("", false);
  EXPECT_GE(spare, 0);
  EXPECT_LT(spare, 500);
}

TEST(Boosters, APillProtectsUntilTheFirstCheckAfterItsDay) {
  TestGame game = SettledGame();
  Master& master = game.master();
  master.energy.currentValue = 1;
  game.Do("Master.ViewHappyPill");
  game.Tap("leftButton");
  ConfirmPurchase(game);
  // Energy was 1 before the pill. Reading 10 after a loss of 3 shows both that the pill filled it
  // and that the loss was ignored.
  master.AddEnergy(-3);
  EXPECT_EQ(master.energy.currentValue, 10);
  game.Do("Master.HappyPillIAPButton");
  EXPECT_EQ(game.Toast(), game.Text("MSG_ALREADY_USING"));

  // Leaves 5,430 seconds, which is 1 hour, 30 minutes and 30 seconds; the text drops the seconds.
  game.Skip(86'400 - 5'430);
  EXPECT_EQ(master.happyPill->GetTimeLeftString(), "1 hr 30 min");
  master.CheckHappyPill();
  game.Skip(5'430);
  EXPECT_TRUE(master.HasHappyPill());
  master.CheckHappyPill();
  EXPECT_FALSE(master.HasHappyPill());
}

TEST(Boosters, ThePermanentPillNeedsNoSave) {
  TestGame game = SettledGame({.settings = {{"PERMANENT_HAPPY_PILL", 1}}});
  game.Skip(10 * 86'400);
  game.master().CheckHappyPill();
  EXPECT_EQ(game.master().happyPill->GetTimeLeftString(), "Permanent");
}

TEST(Boosters, DailyCashPaysWholeDaysAndEndsAfterTwentyNine) {
  TestGame game = SettledGame();
  Master& master = game.master();
  Buy(game, "ov2.cash_every_day");
  const auto paidAfter = [&](double days) {
    const double before = master.cash;
    game.Skip(days * 86'400);
    master.CheckCashStimuli();
    return master.cash - before;
  };
  EXPECT_EQ(paidAfter(3.5), 3 * 1'500);
  // The half day left over from the first check is not carried on: 0.5 + 0.75 would make a whole
  // day, yet nothing is paid.
  EXPECT_EQ(paidAfter(0.75), 0);
  EXPECT_EQ(paidAfter(-5), 0);
  // Three of the 29 days are already paid, so even a hundred days bring only the remaining 26.
  EXPECT_EQ(paidAfter(100), 26 * 1'500);
  EXPECT_TRUE(master.cashStimuli.empty());
}

TEST(Grants, MoneyStaysANumberAtTheVeryTop) {
  TestGame game = SettledGame();
  Master& master = game.master();
  // Close to the largest double, about 1.8e308, so that a careless sum or product would overflow
  // to infinity.
  master.lifetimeCash = master.cash = 1e308;
  Buy(game, "ov2.cashtier4");
  for (const double amount : {master.cash, master.lifetimeCash, master.GetCurrentPurchaseCashAmount(4)}) {
    EXPECT_TRUE(std::isfinite(amount)) << amount;
  }
  game.Restart();
  EXPECT_EQ(game.master().GetIAP("ov2.cashtier4")->purchaseCount, 1);
}

}  // namespace
