/*
 * Checks what the passing of time does to a running game: its locks, its daily refill, its saves,
 * its stocks and its cash boost. The tests set a timer just short of a limit, let the game's time
 * run across it, and compare both sides. Time passes either in play, through Wait, or in a pause,
 * through Skip between Pause and Resume.
 */
#include <gmock/gmock.h>

#include "minigames/stocks/stock_market.h"
#include "support/test_game.h"

namespace {

using testing::IsEmpty;
using testing::SizeIs;

TEST(Clocks, TheSlowClockAdvancesLocksAndTheRefillDayAndSaves) {
  TestGame game;
  Master& master = game.master();
  master.jobGate = Orvia::RVGate(3600);
  // Half a minute short of a day. The clock moves in steps of 30 seconds: nothing has changed
  // after 29, and at 31 one step has made 86,400, which starts the day again at 0.
  master.refillTimer = 86'370;
  master.timesRefillWatched = 4;
  game.Wait(29);
  // Removes the earlier save, so that the file found below must come from the step.
  game.folder().files.erase(Master::SaveFileName);
  EXPECT_EQ(master.jobGate->currentTime, 0);

  game.Wait(2);
  EXPECT_EQ(master.jobGate->currentTime, 30);
  EXPECT_EQ(master.refillTimer, 0);
  EXPECT_EQ(master.timesRefillWatched, 0);
  EXPECT_TRUE(game.folder().files.contains(Master::SaveFileName));
  EXPECT_THAT(game.Events("analytics", "game_balance"), SizeIs(1));
}

TEST(Clocks, ACheaterIsNeitherSavedNorReported) {
  TestGame game;
  game.ui().Cheater();
  game.folder().files.erase(Master::SaveFileName);
  game.Wait(31);
  // The clock itself still runs for a cheater; just the save and the report are left out.
  EXPECT_EQ(game.master().refillTimer, 30);
  EXPECT_FALSE(game.folder().files.contains(Master::SaveFileName));
  EXPECT_THAT(game.Events("analytics", "game_balance"), IsEmpty());
}

TEST(Clocks, SecondsMoveStocksAndEndTheCashBoost) {
  TestGame game;
  Master& master = game.master();
  const auto& prices = master.stockMarket->stocks.at(0).hourPrices;
  master.CashBoost();
  // From 290 the boost outlasts 9.5 more seconds but not 10.5.
  master.currentBoostTime = 290;
  game.Wait(9.5);
  EXPECT_THAT(prices, SizeIs(1));
  EXPECT_TRUE(master.boosting);

  game.Wait(1);
  EXPECT_THAT(prices, SizeIs(2));
  EXPECT_FALSE(master.boosting);
  EXPECT_TRUE(game.ui().adsButton->interactable());
  EXPECT_EQ(game.Toast(), game.Text("MESSAGE_CASH_BOOST_END"));

  // The rest of 7384 seconds is 2 hours, 3 minutes and 4 seconds.
  Master::TotalSeconds = 100 * 86'400 + 7384;
  EXPECT_EQ(Master::GetPlayTimeString(), "100:02:03:04");
}

TEST(Clocks, APauseCountsTowardsLocksUnlessTheClockWasSetBack) {
  struct Case {
    double away;
    float counted;
    bool isLong;
  };
  // A clock set back counts as 0 and not as negative time, part seconds are cut off, and a pause
  // is long from exactly 300 seconds.
  for (const Case& pause : {Case{-600, 0, false}, Case{299.9, 299, false}, Case{300, 300, true}}) {
    SCOPED_TRACE(pause.away);
    TestGame game;
    game.master().jobGate = Orvia::RVGate(3600);
    game.Pause();
    game.Skip(pause.away);
    game.Resume();
    EXPECT_EQ(game.master().jobGate->currentTime, pause.counted);
    EXPECT_EQ(game.master().refillTimer, pause.counted);
    EXPECT_EQ(game.master().longUnpause, pause.isLong);
  }
}

}  // namespace
