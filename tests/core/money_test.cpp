/*
 * Checks the rules of the player's money, from levels and cash to stock sales and gems. AddCash
 * and its sale variant change the balances, and the lifetime total they feed decides the level.
 * AddGems can refuse and says so by its result. Tests that count reports start from SettledGame,
 * so that nothing sent during the launch is counted.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "core/formatting.h"
#include "core/localization.h"
#include "services/adjust_handler.h"
#include "support/test_game.h"

namespace {

using testing::IsEmpty;
using testing::SizeIs;

// Once the outside services have started, and have been sent whatever waited for them.
TestGame SettledGame(GameOptions options = {}) {
  TestGame game(std::move(options));
  game.Wait(3);
  game.ClearEvents();
  return game;
}

TEST(Levels, FollowTheCurve) {
  // The limits are exact: 999 is still level 4 and 999.01 is level 5, although GetMoneyForLevel(5)
  // is 999. Amounts below 9, negative ones and NAN give level 1.
  const std::vector<std::pair<double, double>> levels = {{-5, 1},  {NAN, 1}, {0, 1},     {8.99, 1},
                                                         {9, 0},   {99, 1},  {99.01, 2}, {258, 2},
                                                         {259, 3}, {999, 4}, {999.01, 5}};
  for (const auto& [money, level] : levels) EXPECT_EQ(Master::GetLevelForMoney(money), level) << money;
  EXPECT_EQ(Master::GetMoneyForLevel(0.5), 0);
  EXPECT_EQ(Master::GetMoneyForLevel(5), 999);
  EXPECT_EQ(Master::GetNextLevel(), 2);
}

TEST(Levels, ARiseIsCelebratedOnceAndSkippedLevelsSendNothing) {
  TestGame game = SettledGame();
  // Set directly, so no level is celebrated yet. The 9000 then makes 15,000 and jumps to level 11,
  // past 10, whose own report must not be sent.
  game.master().lifetimeCash = 6000;
  game.master().AddCash(9000);
  EXPECT_EQ(game.Toast(), LocalizationUtils::GetWithNumber("MESSAGE_LEVEL_UP", "11"));
  const auto reports = game.Events("analytics", "level_complete");
  ASSERT_THAT(reports, SizeIs(1));
  EXPECT_EQ(reports.front().Get<int>("player_level"), 11);
  EXPECT_THAT(game.Events("attribution", *AdjustHandler::level_complete_10), IsEmpty());

  // Brings the lifetime total to 60,000, which lands on level 15 itself, so this time the report
  // goes out.
  game.master().AddCash(45'000);
  game.Wait(1);
  EXPECT_THAT(game.Events("attribution", *AdjustHandler::level_complete_15), SizeIs(1));
  EXPECT_EQ(Settings::GetInt("ACHIEVEMENT_EXPERT"), 1);
  EXPECT_EQ(Settings::GetInt("ACHIEVEMENT_THOUSANDAIRE"), 1);
  EXPECT_EQ(Settings::GetInt("ACHIEVEMENT_MILLIONAIRE"), 0);
}

TEST(Money, OnlyGainsCountAsEarnings) {
  TestGame game;
  Master& master = game.master();
  master.cash = 0;
  // Half a cent goes to the even side, so 20.125 is booked as 20.12. Spending 5 then lowers the
  // cash but neither the earnings nor the piggy bank.
  master.AddCash(20.125);
  master.AddCash(-5);
  EXPECT_DOUBLE_EQ(master.cash, 15.12);
  EXPECT_EQ(master.lifetimeCash, 20.12);
  EXPECT_EQ(master.highestLifeTimeCash, 20.12);
  EXPECT_EQ(master.piggyBank, 20.12);
  EXPECT_EQ(game.TextOf("cashText"), MoneyText(master.cash));

  // While this is on, spending costs nothing.
  Master::EverythingFree = true;
  master.AddCash(-5);
  EXPECT_DOUBLE_EQ(master.cash, 15.12);
}

TEST(Money, DirectDepositBanksIncomeButSpendsCash) {
  TestGame game;
  Master& master = game.master();
  master.cash = 50;
  master.directDepost = true;
  master.AddCash(100);
  // Spending does not touch the bank: 50 less 20 leaves 30 in cash, and the deposit of 100 stays
  // whole.
  master.AddCash(-20);
  EXPECT_EQ(master.cash, 30);
  EXPECT_EQ(master.bankBalance, 100);
  EXPECT_EQ(master.lifetimeCash, 200);
}

TEST(Money, AStockSaleEarnsOnlyItsProfit) {
  for (const bool directDeposit : {false, true}) {
    SCOPED_TRACE(directDeposit);
    TestGame game;
    Master& master = game.master();
    master.cash = 0;
    master.directDepost = directDeposit;
    // The first number is what the sale brings, the second what the stocks had cost. The full 1000
    // is paid out, but earnings grow just by the 40 of the last sale; the loss of 200 before it is
    // not taken off.
    master.AddCashFromStockSale(500, 500);
    master.AddCashFromStockSale(100, 300);
    master.AddCashFromStockSale(400, 360);
    EXPECT_EQ(master.cash, directDeposit ? 0 : 1000);
    EXPECT_EQ(master.bankBalance, directDeposit ? 1000 : 0);
    EXPECT_EQ(master.lifetimeCash, 40);
    EXPECT_EQ(master.piggyBank, 40);
  }
}

TEST(Gems, AreReportedAndNeverOverdrawn) {
  TestGame game = SettledGame();
  Master& master = game.master();
  EXPECT_TRUE(master.AddGems(5, false, false, "gift", ""));
  EXPECT_TRUE(master.AddGems(-3, false, false, "treat", ""));
  // A broken amount from a load is refused without a dialog. The overdraft two lines on, 3 out of
  // a remaining 2, is refused with one.
  EXPECT_FALSE(master.AddGems(NAN, /*fromLoad=*/true, false, "", ""));
  EXPECT_EQ(game.DialogTitle(), "");
  EXPECT_FALSE(master.AddGems(-3, false, false, "treat", ""));
  EXPECT_EQ(game.DialogTitle(), game.Text("GEMS_OUT_POPUP_TITLE"));
  EXPECT_EQ(game.TextOf("gemsText"), "2");
  EXPECT_EQ(Settings::GetFloat("GEMS"), 2);

  const auto flows = game.Events("analytics", "game_economy");
  // The two refusals are not reported.
  ASSERT_THAT(flows, SizeIs(2));
  EXPECT_EQ(flows.front().Get("source_type"), "earned");
  EXPECT_EQ(flows.back().Get("source_type"), "consumed");
}

TEST(Gems, NeedTheRemoteSwitchUnlessThePlayerHasBoughtSome) {
  // The value "yes" does not count as switched on, so gems start out hidden and a gift of them is
  // refused.
  TestGame game = SettledGame({.services = R"({"remote": {"ab_hardcurrency": "yes"}})"});
  EXPECT_FALSE(game.IsShown("gemsText"));
  EXPECT_FALSE(game.master().AddGems(5, false, /*fromPurchase=*/false, "gift", ""));
  EXPECT_TRUE(game.master().AddGems(5, false, /*fromPurchase=*/true, "iap_store", ""));

  // The purchase must be remembered across the restart, and from then on the gems show in spite of
  // the switch.
  game.Restart();
  game.Wait(3);
  EXPECT_TRUE(game.IsShown("gemsText"));
}

}  // namespace
