#include "monetization/customer.h"
#include "monetization/iap_entry.h"

namespace {

TEST(Purchaser, ACancelledOrUnavailablePurchaseChangesNothing) {
  for (const bool available : {true, false}) {
    TestGame game = SettledGame({.services = available ? "{}" : R"({"store": "unavailable"})"});
    game.Tap("OpenCashShop");
    EXPECT_EQ(game.TextOf("ov2.cashtier3/price"), available ? "4.99 USD" : "-");
    game.Tap("ov2.cashtier3");
    if (available) game.Tap("storeCancel");
    game.Do("Purchaser.BuyProductID", "ov2.nothing");
    game.Do("Purchaser.BuyGems", "6");
    game.Wait(1);

    EXPECT_FALSE(game.IsShown("storeSheet"));
    EXPECT_EQ(game.master().cash, 20);
    EXPECT_EQ(Master::GetTotalPurchases(), 0);
    EXPECT_FALSE(Master::AdsRemoved());
  }
}

TEST(Purchaser, UpdatingThePricesRewritesTheRowsOfTheTiers) {
  TestGame game = SettledGame();
  game.Tap("OpenCashShop");
  game.ui().GetIAPEntry("ov2.cashtier3")->priceText->SetText("-");
  game.ui().UpdateIAPPriceTexts();
  EXPECT_EQ(game.TextOf("ov2.cashtier3/price"), "4.99 USD");
}

TEST(Purchaser, APurchaseIsNeverLostAndNeverHalfGrantedWhereverThePowerFails) {
  bool completed = false;
  // The first two operations are the store's own, which notes the payment.
  for (int operation = 3; !completed; ++operation) {
    SCOPED_TRACE(operation);
    ASSERT_LT(operation, 30);
    TestGame game = SettledGame();
    game.ExpectExceptions();
    game.Do("Purchaser.BuyProductID", "ov2.100_dollar_pack");
    Settings::Flush();
    game.folder().FailFromOperation(operation);
    ConfirmPurchase(game);
    completed = !game.Events("store", "complete").empty();
    game.Kill();
    game.folder().StopFailing();
    game.Launch();
    game.Wait(1);

    const int granted = game.master().GetIAP("ov2.100_dollar_pack")->purchaseCount;
    EXPECT_GE(granted, 1);
    EXPECT_LE(granted, completed ? 1 : 2);
    EXPECT_EQ(game.master().cash, 20 + granted * 100'000);
    EXPECT_EQ(game.master().multiplier, granted);
    EXPECT_EQ(Settings::GetInt("PERMANENT_HAPPY_PILL"), 1);
    EXPECT_TRUE(Master::AdsRemoved());
    EXPECT_EQ(game.Events("store", "complete").size(), 1);
  }
}

TEST(Purchaser, APurchaseThatCouldNotBeSavedCompletesOnceItIs) {
  TestGame game = SettledGame();
  game.ExpectExceptions();
  game.Do("Purchaser.BuyProductID", "ov2.cashtier1");
  Settings::Flush();
  // The store's file and the settings take two operations each; then comes the save.
  game.folder().FailOperation(5);
  ConfirmPurchase(game);
  EXPECT_TRUE(game.Events("store", "complete").empty());

  game.Wait(6);
  EXPECT_EQ(game.Events("store", "complete").size(), 1);
  game.Launch();
  game.Wait(1);
  EXPECT_EQ(game.master().cash, 20 + 2'500);
}

TEST(Purchaser, TheNoAdsProductOutlivesAReinstallAndCannotBeBoughtTwice) {
  MemoryFolder::Files files;
  {
    TestGame game = SettledGame();
    Buy(game, "ov2.no_ads_cash_offer");
    files["store.json"] = game.folder().files.at("store.json");
  }
  TestGame game = SettledGame({.files = files});
  EXPECT_TRUE(Master::AdsRemoved());
  EXPECT_EQ(game.master().cash, 20);
  game.Wait(5);
  EXPECT_FALSE(game.IsShown("bannerAd"));
  game.Do("Purchaser.BuyNoAdsGatesCashPack");
  EXPECT_FALSE(game.CanTap("storeConfirm"));
}

TEST(Purchaser, ARestoreTellsHowItWent) {
  const struct {
    DevicePlatform platform;
    const char* services;
    const char* toast;
  } cases[] = {{DevicePlatform::IPhone, "{}", "MESSAGE_RESTORE_SUCCESS"},
               {DevicePlatform::IPhone, R"({"storeRestore": "fails"})", "MESSAGE_RESTORE_FAIL"},
               {DevicePlatform::IPhone, R"({"store": "unavailable"})", "MESSAGE_RESTORE_FAIL"},
               {DevicePlatform::Android, "{}", "MESSAGE_RESTORE_FAIL"}};
  for (const auto& restore : cases) {
    SCOPED_TRACE(restore.services);
    TestGame game = SettledGame({.services = restore.services});
    game.host().device.platform = restore.platform;
    game.Do("Purchaser.RestorePurchases");
    game.Wait(0.1);
    EXPECT_EQ(game.Toast(), game.Text(restore.toast));
  }
}

TEST(PurchaseReport, CarriesTheCashThatWasPaid) {
  TestGame game = SettledGame();
  Master& master = game.master();
  master.piggyBank = 40'000;
  master.multiplier = 1;
  Buy(game, "ov2.piggy_bank");
  Buy(game, "ov2.10k_offer");
  EXPECT_EQ(master.cash, 20 + 30'000 + 20'000);
  EXPECT_EQ(master.piggyBank, 0);

  const auto reports = game.Events("analytics", "transaction");
  ASSERT_EQ(reports.size(), 2);
  EXPECT_EQ(reports[0].Get<int>("itemAmount"), 30'000);
  EXPECT_EQ(reports[1].Get<std::int64_t>("virtualCurrencyAmount"), 20'000);
  EXPECT_NE(reports[1].Get("transactionReceipt").find("ov2.10k_offer"), std::string::npos);
}

TEST(PurchaseReport, ReadsAReceiptAndNeverLogsABadOne) {
  TestGame game;
  const Master::GooglePurchaseData good(R"({"Payload": "{\"json\": \"data\", \"signature\": \"signed\"}"})");
  EXPECT_EQ(good.inAppPurchaseData, "data");
  EXPECT_EQ(good.inAppDataSignature, "signed");

  for (const char* receipt : {"secret", R"(["secret"])", R"({"Payload": {"json": "secret"}})",
                              R"({"Payload": "{\"json\": \"secret\"}"})"}) {
    EXPECT_EQ(Master::GooglePurchaseData(receipt).inAppPurchaseData, "") << receipt;
  }
  EXPECT_TRUE(WasLogged(game, "Could not parse receipt: "));
  EXPECT_FALSE(WasLogged(game, "secret"));
}

}  // namespace
