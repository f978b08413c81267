/*
 * Checks what brings up the special offers, how the player's answers lead on from them, and what
 * the piggy bank and the shop then show. Play time, sessions, earnings and experience are set
 * directly, just below and at each limit, before a check is called or a delay waited out. Sessions
 * and play time are shared static state, so a value set for one step still holds in the next.
 */
#include "monetization/customer.h"
#include "support/habits.h"
#include "ui/choose_box.h"
#include "ui/tutorial/tutorial_controller.h"

namespace {

// Runs the check, closes what it opened, and gives the product that was offered.
std::string OfferFrom(TestGame& game, void (Master::*check)()) {
  // Views recorded by an earlier check would otherwise be taken for an offer made by this one. No
  // view at all gives an empty string.
  game.ClearEvents();
  (game.master().*check)();
  game.ui().chooseBox->Close();
  const auto views = game.Events("analytics", "store_view");
  return views.empty() ? "" : views.back().Get("store_sku");
}

TEST(Offers, RemoveAdsComesAfterItsPlayTimeAndThenEveryFourthSession) {
  TestGame game = SettledGame();
  const auto offer = [&] { return OfferFrom(game, &Master::ThirtySecondClock); };
  Settings::SetInt("SESSIONS", 3);
  Master::TotalSeconds = 509;
  EXPECT_EQ(offer(), "");
  Master::TotalSeconds = 510;
  // Time and sessions now suffice, so the running tutorial alone holds the offer back.
  TutorialController::InFlow = true;
  EXPECT_EQ(offer(), "");
  TutorialController::InFlow = false;
  EXPECT_EQ(offer(), "ov2.no_ads_cash_offer");

  // Shown in session 3, the offer is due again in session 7, and 6 is one too early. Session 11
  // would be next, but by then the ads are removed.
  Settings::SetInt("SESSIONS", 6);
  EXPECT_EQ(offer(), "");
  Settings::SetInt("SESSIONS", 7);
  EXPECT_EQ(offer(), "ov2.no_ads_cash_offer");
  Settings::SetInt("SESSIONS", 11);
  game.master().RemoveAds();
  EXPECT_EQ(offer(), "");
}

TEST(Offers, TheBusinessOfferNeedsTimeAndMoneyAsksTwiceAndSellsOnce) {
  TestGame game = SettledGame();
  Master& master = game.master();
  // Each pair misses one condition: 869 seconds with enough money, then 870 seconds with too
  // little. The 870 stays set, so afterwards only the money has to change.
  for (const auto& [seconds, earned] : {std::pair{869, 10'000}, {870, 9'998}}) {
    Master::TotalSeconds = seconds;
    master.lifetimeCash = earned;
    EXPECT_EQ(OfferFrom(game, &Master::CheckBusinessIAPPopup), "");
  }
  master.lifetimeCash = 10'000;
  master.CheckBusinessIAPPopup();
  EXPECT_EQ(game.DialogTitle(), game.Text("BUSINESS_POPUP_TITLE"));
  ReadWhatOpened(game);
  game.Tap("rightButton");
  EXPECT_EQ(game.DialogTitle(), game.Text("BUSINESS_POPUP_2_TITLE"));
  game.Tap("leftButton");
  ConfirmPurchase(game);
  EXPECT_EQ(master.cash, 10'020);
  EXPECT_TRUE(game.CanTap("OpenCashShop"));

  // So many sessions later a pause between offers would be over; what keeps this one away is that
  // it was bought.
  Settings::SetInt("SESSIONS", 50);
  EXPECT_EQ(OfferFrom(game, &Master::CheckBusinessIAPPopup), "");
}

TEST(Offers, TheStarterPackComesWithTheCashiersJobAndCanBeDeclined) {
  TestGame game = SettledGame();
  game.Do("Master.ApplyForJob", "Dishwasher");
  game.master().totalExp = 30;
  game.Do("Master.ApplyForJob", "Cashier");
  // Declining the first dialog opens a second one, and declining that closes the offer for good,
  // leaving the shop button within reach.
  for (const char* title : {"STARTER_PACK_POPUP_TITLE", "STARTER_PACK_POPUP_TITLE_2"}) {
    EXPECT_EQ(game.DialogTitle(), game.Text(title));
    game.Tap("rightButton");
  }
  EXPECT_TRUE(game.CanTap("OpenCashShop"));
}

TEST(Offers, TheBigPacksFollowTheSecondAndThirdPurchaseOnceEver) {
  TestGame game = SettledGame();
  for (const std::string title : {"", "HUGE_DEAL_POPUP_TITLE", "EXCLUSIVE_DEAL_POPUP_TITLE", ""}) {
    Buy(game, "ov2.gems_1");
    // With the 0.1 seconds in Buy this is 4.6 seconds after the confirmation, still too early. One
    // more second passes the moment when the dialog opens.
    game.Wait(4.5);
    EXPECT_EQ(game.DialogTitle(), "");
    game.Wait(1);
    EXPECT_EQ(game.DialogTitle(), title.empty() ? "" : game.Text(title));
    game.ui().chooseBox->Close();
  }
  // Neither pack was bought, yet having been shown once is enough to keep both from returning.
  Settings::SetInt("SESSIONS", 50);
  EXPECT_EQ(OfferFrom(game, &Master::CheckThirtyDollarPackPopUp), "");
  EXPECT_EQ(OfferFrom(game, &Master::CheckHundredDollarPackPopUp), "");
}

TEST(PiggyBank, TheFreeOneStaysUntilItIsCollectedAndIsNoPurchase) {
  TestGame game = SettledGame();
  game.master().piggyBank = 120;
  game.Do("Master.ViewPiggyBankFree");
  game.Tap("rightButton");
  game.Tap("leftButton");
  EXPECT_EQ(game.DialogTitle(), "");
  EXPECT_FALSE(Master::AdsRemoved());
  game.Launch();
  // The starting 20 plus the 120 collected. Reading it after another launch shows that the payout
  // and the emptied bank were both saved.
  EXPECT_EQ(game.master().cash, 140);
  EXPECT_EQ(game.master().piggyBank, 0);
}

TEST(PiggyBank, ItsTutorialStartsOnceItHoldsEnough) {
  TestGame game = SettledGame({.settings = {{"PIGGY_IAP_TUTORIAL", 0}}});
  // The limit is inclusive: 114.99 leaves the setting at 0, and exactly 115 turns it to 1.
  for (const double held : {114.99, 115.0}) {
    game.master().piggyBank = held;
    game.master().CheckPiggyBankTutorial();
    EXPECT_EQ(Settings::GetInt("PIGGY_IAP_TUTORIAL"), held == 115 ? 1 : 0);
  }
}

TEST(Shop, ListsOnlyWhatCanBeBoughtNow) {
  TestGame game = SettledGame();
  game.Tap("OpenCashShop");
  // An empty piggy bank keeps its row but cannot be tapped, while the offer and the gems below are
  // not shown at all.
  EXPECT_FALSE(game.CanTap("ov2.piggy_bank"));
  EXPECT_FALSE(game.IsShown("ov2.10k_offer"));
  EXPECT_FALSE(game.IsShown("ov2.gems_1"));
  EXPECT_EQ(game.Find("ov2.piggy_bank").AnchoredPosition().y, -370);
  EXPECT_EQ(game.Find("ov2.starter_pack").AnchoredPosition().y, -690);
  // Rows are 320 apart, as the two positions above show, so the height is 220 plus fifteen rows,
  // 5,020 in all.
  EXPECT_EQ(game.ui().iapContent->Size().y, 220 + 320 * 15);

  Buy(game, "ov2.starter_pack");
  EXPECT_FALSE(game.IsShown("ov2.starter_pack"));
  Buy(game, "ov2.gems_1");
  EXPECT_TRUE(game.IsShown("ov2.gems_1"));
}

TEST(Shop, HasATitleAndNoGemsWhileGemsAreOff) {
  TestGame game = SettledGame({.services = R"({"remote": {"ab_hardcurrency": "0"}})"});
  game.Tap("OpenCashShop");
  EXPECT_TRUE(game.IsShown("iapStoreTitleTextObject"));
  EXPECT_FALSE(game.IsShown("gemsTab"));
  // Asking for the other category directly, without the tab, must still leave the cash rows on
  // show.
  game.Do("UIHandler.SwitchIAPShopCategory", "true");
  EXPECT_TRUE(game.IsShown("ov2.cashtier1"));
}

}  // namespace
