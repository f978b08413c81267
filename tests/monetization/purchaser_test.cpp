#include <limits>

#include "core/save/data_serialization.h"
#include "core/save/save_manager.h"
#include "core/save/saves.h"
#include "monetization/customer.h"
#include "monetization/iap_entry.h"
#include "progression/daily_rewards_system.h"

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

// The purchase has reached the player exactly once, whole, and was counted once. It was reported once for
// each time that it was granted into a life on the disk.
void ExpectGrantedOnce(const TestGame& game, const std::string& productId, std::size_t reports = 1) {
  const Master& master = game.master();
  EXPECT_EQ(master.GetIAP(productId)->purchaseCount, 1);
  EXPECT_EQ(Master::GetTotalPurchases(), 1);
  EXPECT_EQ(master.grantedTransactions.size(), 1);
  EXPECT_TRUE(Master::AdsRemoved());
  if (productId == "ov2.gems_2") {
    EXPECT_EQ(master.gems, 17 + 300);
  } else {
    EXPECT_EQ(master.cash, 20 + 100'000);
    EXPECT_EQ(master.multiplier, 1);
    EXPECT_EQ(Settings::GetInt("PERMANENT_HAPPY_PILL"), 1);
  }
  EXPECT_EQ(game.Events("store", "complete").size(), 1);
  EXPECT_EQ(game.Events("appAnalytics", "purchase").size(), reports);
  EXPECT_EQ(game.Events("analytics", "transaction").size(), reports);
}

// Each operation on the disk fails in turn, while the purchase is paid, granted and stored: the store's own
// file, the save's draft, the backup's, their renames, the settings and the store's file again. Either the
// power goes and the player comes back, or that one write fails and the player quits by force a little later.
// Then the save may be found damaged, and the backup taken instead.
TEST(Purchaser, APurchaseIsGrantedOnceWhicheverWriteFailsAndWheneverThePowerGoes) {
  for (const char* productId : {"ov2.100_dollar_pack", "ov2.gems_2"}) {
    for (const auto& [powerCut, damaged] : {std::pair{true, false}, {false, false}, {true, true}}) {
      bool completed = false;
      for (int operation = 1; !completed; ++operation) {
        SCOPED_TRACE(std::string(productId) + (powerCut ? " cut at " : " failed at ") +
                     std::to_string(operation) + (damaged ? ", save damaged" : ""));
        ASSERT_LT(operation, 40);
        TestGame game = SettledGame();
        game.ExpectExceptions();
        game.master().gems = 17;
        // Into the backup as well.
        game.master().Save();
        game.master().Save();
        game.Do("Purchaser.BuyProductID", productId);
        Settings::Flush();
        powerCut ? game.folder().FailFromOperation(operation) : game.folder().FailOperation(operation);
        ConfirmPurchase(game);
        completed = !game.Events("store", "complete").empty();
        // A grant that reached only the save is lost with it, and granted again from the backup.
        const std::string& backup =
            game.folder().files.at(SaveManager::DataSerialization::GetBackupName(Master::SaveFileName));
        const bool savedOnly = damaged && !game.Events("analytics", "transaction").empty() &&
                               SaveManager::Decode(backup).grantedTransactions.empty();
        // Long enough for the settings to be written in the background, not for the retry.
        if (!powerCut) game.Wait(2);
        game.Kill();
        game.folder().StopFailing();
        if (damaged) game.folder().files[Master::SaveFileName] = "damaged";
        game.Launch();
        game.Wait(1);
        // The first two operations are the store's, which notes the payment; without it nothing was bought.
        if (operation <= 2) {
          EXPECT_EQ(game.master().GetIAP(productId)->purchaseCount, 0);
          EXPECT_EQ(Master::GetTotalPurchases(), 0);
          EXPECT_THAT(game.Events("analytics", "transaction"), testing::IsEmpty());
          continue;
        }
        ExpectGrantedOnce(game, productId, savedOnly ? 2 : 1);
      }
    }
  }
}

// The disk fails the save's draft of the purchase, and takes writes again after it.
TestGame BoughtWhileTheSaveFailed() {
  TestGame game = SettledGame();
  game.ExpectExceptions();
  game.Do("Purchaser.BuyProductID", "ov2.cashtier1");
  Settings::Flush();
  // The store's file takes two operations; then comes the save's draft.
  game.folder().FailOperation(3);
  ConfirmPurchase(game);
  return game;
}

TEST(Purchaser, APurchaseThatCouldNotBeSavedCompletesOnceItIs) {
  TestGame game = BoughtWhileTheSaveFailed();
  EXPECT_TRUE(game.Events("store", "complete").empty());
  EXPECT_THAT(game.Events("analytics", "transaction"), testing::IsEmpty());

  game.Wait(6);
  EXPECT_EQ(game.Events("store", "complete").size(), 1);
  EXPECT_EQ(game.Events("analytics", "transaction").size(), 1);
  game.Launch();
  game.Wait(1);
  EXPECT_EQ(game.master().cash, 20 + 2'500);
  EXPECT_EQ(Master::GetTotalPurchases(), 1);
}

// While a purchase waits for its files, the settings wait with it, and so would the record of a claim paid in
// a save meanwhile. The first save that the disk takes again stores the purchase and lets the settings
// follow.
TEST(Purchaser, TheFirstSaveThatTheDiskTakesAgainStoresAWaitingPurchase) {
  TestGame game = BoughtWhileTheSaveFailed();
  ASSERT_TRUE(game.Events("store", "complete").empty());

  Settings::DeleteKey(DailyRewardsSystem::kRewardStampKey);
  DailyRewardsSystem::instance->GetReward();
  EXPECT_EQ(game.Events("store", "complete").size(), 1);
  EXPECT_THAT(game.folder().files.at("settings.txt"),
              testing::HasSubstr(DailyRewardsSystem::kRewardStampKey));
}

// The settings are a file of their own, and can be lost beside a sound save.
TEST(Purchaser, ASettingsFileLostBesideTheLifeTakesBackWhatItsPurchasesLeftThere) {
  TestGame game = SettledGame();
  Buy(game, "ov2.cashtier1");
  Buy(game, "ov2.100_dollar_pack");
  game.Wait(6);
  game.Kill();
  game.folder().files.erase("settings.txt");
  game.Launch();
  game.Wait(1);
  EXPECT_TRUE(Master::AdsRemoved());
  EXPECT_EQ(Settings::GetInt("PERMANENT_HAPPY_PILL"), 1);
  EXPECT_EQ(Master::GetTotalPurchases(), 2);
  // Bought long ago: the offer that followed the second is not made again.
  EXPECT_FALSE(game.master().IsInvoking("CheckThirtyDollarPackPopUp"));

  Buy(game, "ov2.cashtier1");
  EXPECT_EQ(Master::GetTotalPurchases(), 3);
  EXPECT_TRUE(game.master().IsInvoking("CheckHundredDollarPackPopUp"));
}

// The store delivers what it still owes as soon as it starts: here while the player is told that the life
// failed to load. Nothing may be saved over the backup then, and the grant goes to the life that follows.
TEST(Purchaser, APurchaseDeliveredWhileNoLifeStandsIsGrantedToTheNextOne) {
  TestGame game = SettledGame();
  game.ExpectExceptions();
  game.Do("Purchaser.BuyProductID", "ov2.cashtier1");
  game.folder().FailFromOperation(3);
  ConfirmPurchase(game);
  game.Kill();
  game.folder().StopFailing();
  const std::string backup = SampleSave();
  game.folder().files[kSave] = SampleWithCash(std::numeric_limits<double>::quiet_NaN());
  game.folder().files[kBackup] = backup;
  game.Launch();
  game.Wait(11);
  ASSERT_EQ(game.DialogTitle(), "Data Error");
  EXPECT_EQ(game.folder().files.at(kBackup), backup);
  EXPECT_TRUE(game.Events("store", "complete").empty());

  game.Tap("centerButton");
  game.Wait(6);
  EXPECT_EQ(game.Events("store", "complete").size(), 1);
  EXPECT_EQ(game.master().grantedTransactions.size(), 1);
  EXPECT_EQ(Master::GetTotalPurchases(), 1);
  EXPECT_EQ(game.Events("analytics", "transaction").size(), 1);
}

// The store did not hear that the pack was complete, and both save files were lost after the settings
// counted it. The new life took its gems from the settings.
TEST(Purchaser, AGemPackThatTheSettingsKeptIsNotGrantedAgainToALifeThatLostIt) {
  TestGame game = SettledGame();
  Buy(game, "ov2.gems_2");
  const double gems = game.master().gems;
  const std::string transaction = game.master().grantedTransactions.at(0);
  game.Kill();
  nlohmann::json ledger = nlohmann::json::parse(game.folder().files.at("store.json"));
  ledger["pending"]["ov2.gems_2"] = transaction;
  game.folder().files["store.json"] = ledger.dump();
  for (const std::string& file : {kSave, kBackup}) game.folder().files[file] = "damaged";
  game.Launch();
  game.Wait(1);
  EXPECT_EQ(game.Events("store", "complete").size(), 2);
  EXPECT_EQ(game.master().gems, gems);
  EXPECT_EQ(Master::GetTotalPurchases(), 1);
  EXPECT_EQ(game.Events("analytics", "transaction").size(), 1);
}

TEST(Purchaser, TwoPurchasesThatTheStoreStillOwesAtLaunchAreEachGrantedOnce) {
  TestGame game = SettledGame();
  game.Kill();
  game.folder().files["store.json"] =
      R"({"transactions": 2, "owned": {}, "pending": {"ov2.cashtier1": "local-1", "ov2.gems_1": "local-2"}})";
  game.Launch();
  game.Wait(1);
  game.Restart();
  game.Wait(1);
  EXPECT_EQ(game.master().GetIAP("ov2.cashtier1")->purchaseCount, 1);
  EXPECT_EQ(game.master().GetIAP("ov2.gems_1")->purchaseCount, 1);
  EXPECT_EQ(Master::GetTotalPurchases(), 2);
  EXPECT_EQ(game.Events("store", "complete").size(), 2);
  EXPECT_EQ(game.Events("analytics", "transaction").size(), 2);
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

// A restore delivers the product again, with the transaction that bought it.
TEST(Purchaser, ARestoreGrantsTheNoAdsProductOnceToEachLifeAndReportsNothing) {
  MemoryFolder::Files files;
  {
    TestGame game = SettledGame();
    game.host().device.platform = DevicePlatform::IPhone;
    Buy(game, "ov2.no_ads_cash_offer");
    const double cash = game.master().cash;
    game.Do("Purchaser.RestorePurchases");
    game.Wait(0.1);
    EXPECT_EQ(game.master().cash, cash);
    EXPECT_EQ(Master::GetTotalPurchases(), 1);
    files["store.json"] = game.folder().files.at("store.json");
  }
  TestGame game = SettledGame({.files = files});
  game.host().device.platform = DevicePlatform::IPhone;
  for (int restore = 0; restore < 2; ++restore) {
    game.Do("Purchaser.RestorePurchases");
    game.Wait(0.1);
  }
  EXPECT_GT(game.master().cash, 20);
  EXPECT_EQ(game.master().GetIAP("ov2.no_ads_cash_offer")->purchaseCount, 1);
  EXPECT_EQ(Master::GetTotalPurchases(), 1);
  EXPECT_THAT(game.Events("analytics", "transaction"), testing::IsEmpty());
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
