/*
 * Starts games from a sample save whose time stamp lies in the past and checks what the absence
 * brings: business income, bank interest, progress of the gates, the popup and its offers.
 * BackAfter prepares the save and starts the game, which settles the absence while loading, so the
 * tests find the money already paid. One test calls the settlement directly to control the exact
 * number of seconds.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "core/localization.h"
#include "core/save/saves.h"
#include "core/save/time_away.h"
#include "simulation/business.h"
#include "ui/choose_box.h"

namespace {

constexpr double kHour = 3600;

TestGame BackAfter(double seconds, const SaveChange& change, int sessionsBefore = 2) {
  const std::string save = SampleSave([&](PlayerData& data) {
    data.timeStamp = data.timeStamp - TimeSpan::FromSeconds(seconds);
    // The gate's 100,000 seconds outlast the longest absence here, 72,000. The test's own change
    // comes last and may override both settings.
    data.jobGate = Orvia::RVGate(100'000);
    change(data);
  });
  return GameOn({{kSave, save}}, {{"SESSIONS", sessionsBefore}});
}

TEST(TimeAway, PaysForTheCountedTimeAndAdvancesTheGatesByAllOfIt) {
  struct Case {
    double away;
    int capLevel;
    double counted;
  };
  // Level 1 counts at most 7200 seconds and level 50 counts 36,000 of the 72,000. Half a second
  // counts as nothing, and so does a stamp that lies in the future.
  for (const Case& trip : {Case{2 * kHour, 1, 7200},
                           {20 * kHour, 50, 36'000},
                           {20 * kHour, 1, 7200},
                           {29, 1, 29},
                           {0.5, 1, 0},
                           {-kHour, 1, 0}}) {
    SCOPED_TRACE(trip.away);
    TestGame game = BackAfter(trip.away, [&](PlayerData& data) { data.bankTimeCapLevel = trip.capLevel; });
    const Master& master = game.master();
    const double income = master.bus->GetCashPerSec() * trip.counted * 0.15;
    // Interest compounds per whole step of 30 seconds, and 15 percent of it is paid: 7200 seconds
    // are 240 steps, which bring about 178.56 on 10,000.
    const double interest = 10'000 * (std::pow(1.00046875, std::floor(trip.counted / 30)) - 1) * 0.15;
    EXPECT_NEAR(master.cash, 1234.56 + income, 0.01);
    EXPECT_NEAR(master.business.totalEarned, 910.4 + income, 0.01);
    EXPECT_NEAR(master.bankBalance, 10'000 + interest, 0.01);
    EXPECT_NEAR(master.lifetimeCash, 48'000.25 + income + 2 * interest, 0.02);

    // The cap limits the pay, not the timers: 20 hours at level 1 pay for 7200 seconds but move
    // the gate by 72,000.
    const double elapsed = trip.counted > 0 ? trip.away : 0;
    EXPECT_EQ(master.jobGate->currentTime, elapsed);
    EXPECT_EQ(master.refillTimer, 1230 + elapsed);
    EXPECT_EQ(game.DialogTitle().empty(), trip.counted == 0);

    // Sent once the analytics service has started.
    game.Wait(3);
    std::vector<std::string> reported;
    for (const SentEvent& flow : game.Events("analytics", "game_economy")) {
      if (flow.Get("source_context") == "away_earnings")
        reported.push_back(flow.Get("source_context_detail"));
    }
    std::vector<std::string> expected;
    if (income > 0) expected.emplace_back("business_earnings");
    // After 29 seconds no step is complete, and a power of zero is exactly 1, so no bank event is
    // expected.
    if (interest > 0) expected.emplace_back("bank_interest_earnings");
    EXPECT_EQ(reported, expected);
  }
}

TEST(TimeAway, InterestCompoundsPerWholeStepAndIsPaidInFullOnlyWithGems) {
  // Ten steps at the highest rate, 0.0009375, on 10,000.
  for (const auto& [gems, interest] : {std::pair{false, 14.12}, {true, 94.14}}) {
    const TestGame game = BackAfter(0, [](PlayerData& data) { data.multiplier = 3; });
    Master::GemsUpdate = gems;
    SaveManager::SettleTimeAway(game.master(), TimeSpan::FromSeconds(329));
    // 329 seconds hold ten whole steps, and the other 29 seconds earn nothing. Unrounded, the
    // interest would be about 94.146, so the strict comparison also pins down the rounding to
    // cents.
    EXPECT_DOUBLE_EQ(game.master().bankBalance, 10'000 + interest);
  }
}

TEST(TimeAway, ThePopupNamesOnlyWhatPaid) {
  const auto popupAfter = [](const SaveChange& change, const char* key) {
    const TestGame game = BackAfter(kHour, change);
    const double earned = game.master().lastBusinessGone + game.master().lastBankGone;
    EXPECT_EQ(game.TextOf("mainMessageText"),
              LocalizationUtils::GetWithMoney(key, earned) + "\n\n" +
                  LocalizationUtils::GetWithMoney("AWAY_EARNINGS_POPUP_BODY_BOT", 2 * earned));
    return earned;
  };
  popupAfter([](PlayerData& data) { data.bankBalance = 0; }, "AWAY_EARNINGS_POPUP_BODY_TOP_BUSINESS");
  const auto rentier = [](PlayerData& data) {
    data.business = {};
    data.bankBalance = 1e9;
  };
  // Without the cap, 120 steps on a billion would pay more than eight million.
  EXPECT_EQ(popupAfter(rentier, "AWAY_EARNINGS_POPUP_BODY_TOP_INTEREST"), 30'000) << "The cap of level 1.";

  const auto pauper = [](PlayerData& data) {
    data.business = {};
    data.bankBalance = 1;
  };
  // An hour on a balance of 1 earns less than a cent, which is not worth a popup.
  EXPECT_EQ(BackAfter(kHour, pauper).DialogTitle(), "");

  // A few cents of income are paid and offered doubled, but not named.
  const TestGame cents = BackAfter(kHour, [](PlayerData& data) {
    data.business = {};
    data.business.level = 1e-4;
  });
  const double income = cents.master().lastBusinessGone;
  const double interest = cents.master().lastBankGone;
  // Both bounds guard the setup: the income has to exist, yet stay too small to be named.
  ASSERT_GT(income, 0);
  ASSERT_LE(income, 0.05);
  EXPECT_EQ(cents.TextOf("mainMessageText"),
            LocalizationUtils::GetWithMoney("AWAY_EARNINGS_POPUP_BODY_TOP_INTEREST", interest) + "\n\n" +
                LocalizationUtils::GetWithMoney("AWAY_EARNINGS_POPUP_BODY_BOT", 2 * (income + interest)));
}

TEST(TimeAway, AnAdPaysTheEarningsOnceMore) {
  TestGame game = BackAfter(kHour, [](PlayerData& data) { data.business = {}; });
  const double interest = game.master().bankBalance - 10'000;
  EXPECT_TRUE(game.ui().chooseBox->leftButtonSpinningWheel->IsShown());
  game.Wait(3);
  EXPECT_FALSE(game.ui().chooseBox->leftButtonSpinningWheel->IsShown());
  game.Tap("leftButton");
  game.Wait(10);
  game.Tap("adClose");
  EXPECT_NEAR(game.master().bankBalance, 10'000 + 2 * interest, 0.001);
  EXPECT_EQ(game.DialogTitle(), "");
}

TEST(TimeAway, ClosingThePopupOffersThePackInTheSecondSessionOnly) {
  for (const int sessionsBefore : {1, 2}) {
    TestGame game = BackAfter(
        kHour, [](PlayerData&) {}, sessionsBefore);
    Settings::SetInt("TOTAL_PURCHASES", 1);
    game.Wait(3);
    game.Tap("rightButton");
    // One session before makes this the second, where another dialog follows; two make it the
    // third, where none does.
    EXPECT_EQ(game.DialogTitle().empty(), sessionsBefore == 2);
  }
}

}  // namespace
