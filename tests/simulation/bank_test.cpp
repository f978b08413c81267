/*
 * Checks the bank through its own screen: amounts are typed and transferred by button, and the
 * balances, texts, toasts and analytics events are compared afterwards. Amounts are cut to whole
 * cents, so many checks compare doubles exactly instead of within a tolerance. Each test builds
 * its own game, while the switches on Master are static and belong to no single game. Levels, gems
 * and balances are often written directly, to reach a case without playing up to it.
 */
#include <gtest/gtest.h>

#include "support/test_game.h"

namespace {

TestGame GameAtTheBank(double cash, GameOptions options = {}) {
  TestGame game(std::move(options));
  // Until the remote configuration is in and the analytics service has started.
  game.Wait(3);
  // Set after the wait, so the sum is exact whatever the first seconds have brought.
  game.master().cash = cash;
  game.Tap("OpenBank");
  return game;
}

void Transfer(TestGame& game, const char* button, const std::string& typed) {
  game.Type("bankInput", typed);
  game.Tap(button);
}

TEST(Bank, MovesWholeCentsBothWaysWithoutEarningThem) {
  TestGame game = GameAtTheBank(100);
  const double earned = game.master().lifetimeCash;

  // The third decimal is dropped, not rounded: 12.349 becomes 12.34, where rounding would give
  // 12.35.
  Transfer(game, "Deposit", "12.349");
  EXPECT_EQ(game.master().bankBalance, 12.34);
  EXPECT_DOUBLE_EQ(game.master().cash, 87.66);
  EXPECT_EQ(game.TextOf("bankBalance"), "$12.34");
  EXPECT_EQ(game.TextOf("bankInput"), "");

  Transfer(game, "Withdraw", "12.34");
  EXPECT_EQ(game.master().bankBalance, 0);
  EXPECT_EQ(game.master().cash, 100);
  // Money coming back from the bank is not income, so the lifetime total must not move.
  EXPECT_EQ(game.master().lifetimeCash, earned);

  const auto events = game.Events("analytics", "bank");
  ASSERT_EQ(events.size(), 2);
  // The event carries whole dollars, so 12.34 is reported as 12.
  EXPECT_EQ(events[0].Get<int>("amount_cash_input"), 12);
  EXPECT_EQ(events[0].Get("direct_deposit"), "Off");
  EXPECT_EQ(events[1].Get("action_type"), "withdraw");
}

TEST(Bank, NeverLosesACentOfAnAmountThatIsWholeCents) {
  TestGame game = GameAtTheBank(0);
  Master& master = game.master();
  // Amounts such as 0.29 have no exact double: 0.29 * 100 gives 28.999999999999996, and cutting
  // that plainly would leave 28 cents. The last two cases add a thousands separator and a number
  // word.
  for (const auto& [typed, amount] : {std::pair{"0.29", 0.29},
                                      {"1.13", 1.13},
                                      {"2.01", 2.01},
                                      {"1,000.57", 1000.57},
                                      {"16.1 thousand", 16100.0}}) {
    SCOPED_TRACE(typed);
    master.cash = 20000;
    master.bankBalance = 0;
    Transfer(game, "Deposit", typed);
    EXPECT_EQ(master.bankBalance, amount);
    Transfer(game, "Withdraw", typed);
    EXPECT_EQ(master.bankBalance, 0);
    EXPECT_EQ(master.cash, 20000);
  }

  // Income that goes straight to the bank is cut the same way.
  game.Tap("ToggleDD");
  master.AddCash(0.57);
  EXPECT_EQ(master.bankBalance, 0.57);
}

TEST(Bank, RefusesWhatIsNotMoneyOrNotThere) {
  TestGame game = GameAtTheBank(100);
  game.master().bankBalance = 50;
  const auto expectRefusal = [&game](const char* button, const char* typed, const char* toast) {
    SCOPED_TRACE(std::string(button) + " " + typed);
    // Blanks the toast, so that the message of the case before cannot pass for this one's.
    game.ui().Message("", 1);
    Transfer(game, button, typed);
    EXPECT_EQ(game.Toast(), game.Text(toast));
    EXPECT_EQ(game.master().cash, 100);
    EXPECT_EQ(game.master().bankBalance, 50);
  };
  // 0.004 is a number but comes to no whole cent, 1e999 is beyond the range of a double, and "5
  // apples" has text after its number that is not a unit.
  for (const char* typed : {"", "abc", "0.004", "-5", "nan", "inf", "1e999", "5 apples"}) {
    expectRefusal("Deposit", typed, "INVALID_INPUT");
    expectRefusal("Withdraw", typed, "INVALID_INPUT");
  }
  expectRefusal("Deposit", "100.01", "MESSAGE_NOT_ENOUGH_CASH");
  // 1e308 still fits a double, though a hundred times as much does not. It has to be refused as
  // too much, not as unreadable.
  expectRefusal("Deposit", "1e308", "MESSAGE_NOT_ENOUGH_CASH");
  expectRefusal("Withdraw", "1 million", "MESSAGE_NOT_ENOUGH_ACCOUNT");
}

TEST(Bank, PaysInterestInWholeCentsAndKeepsWhatIsBeingTyped) {
  struct Case {
    double balance, multiplier, expected;
  };
  TestGame game = GameAtTheBank(0);
  game.Type("bankInput", "42");
  // At the plain rate 10000 earns 10000 * 0.000375 = 3.75. A multiplier of 3 raises that to 9.375,
  // cut to 9.37, and 50 earns no more, as the rate is capped. A balance of 1 earns less than a
  // cent and stays as it is.
  for (const Case& c :
       {Case{10000, 0, 10003.75}, Case{10000, 3, 10009.37}, Case{10000, 50, 10009.37}, Case{1, 0, 1}}) {
    game.master().bankBalance = c.balance;
    game.master().multiplier = c.multiplier;
    game.master().AddInterest();
    EXPECT_EQ(game.master().bankBalance, c.expected);
  }
  // Interest changes the balance on the screen, but must not clear the field the player is typing
  // in.
  EXPECT_EQ(game.TextOf("bankInput"), "42");
}

TEST(Bank, WithdrawsFreelyWhileTheBankIsUnlimited) {
  TestGame game = GameAtTheBank(100);
  Master& master = game.master();
  master.bankBalance = 10;
  const double earned = master.lifetimeCash;
  Master::UnlimitedWithdrawal = true;
  // The 250.5 is more than the balance of 10, which stays untouched. Unlike a normal withdrawal,
  // this money is new and counts as earned.
  Transfer(game, "Withdraw", "250.5");
  EXPECT_EQ(master.cash, 350.5);
  EXPECT_EQ(master.bankBalance, 10);
  EXPECT_EQ(master.lifetimeCash, earned + 250.5);
}

TEST(Bank, CapsPricesAndRatesFollowTheirLevels) {
  struct Case {
    std::int64_t level, timeCapHours, interestCap, timeGems, interestGems;
  };
  TestGame game;
  // For level n the time cap is n + 1 hours and the interest cap 5000 * (n + 1) * (n + 2). The gem
  // prices are 3 * n * (n + 1) / 2 for time and 3 * n for interest, so level 10 gives 11 hours,
  // 660,000, 165 and 30.
  for (const Case& c : {Case{0, 1, 10'000, 0, 0}, Case{1, 2, 30'000, 3, 3}, Case{2, 3, 60'000, 9, 6},
                        Case{10, 11, 660'000, 165, 30}, Case{49, 50, 12'750'000, 3'675, 147}}) {
    SCOPED_TRACE(c.level);
    game.master().bankTimeCapLevel = game.master().bankInterestCapLevel = c.level;
    EXPECT_EQ(game.master().GetBankTimeCap(), c.timeCapHours);
    EXPECT_EQ(game.master().GetBankInterestCap(), c.interestCap);
    EXPECT_EQ(Master::GetGemCostForBankTimeUpgrade(c.level), c.timeGems);
    EXPECT_EQ(Master::GetGemCostForBankInterestUpgrade(c.level), c.interestGems);
  }

  struct Rate {
    double multiplier, perTick, shown;
  };
  // Each point of the multiplier adds half the base rate, up to 2.5 times: 1 gives 1.5, 3 gives
  // 2.5, and 10 still 2.5.
  for (const Rate& r :
       {Rate{0, 0.000375, 1}, Rate{1, 0.0005625, 1.5}, Rate{3, 0.0009375, 2.5}, Rate{10, 0.0009375, 2.5}}) {
    game.master().multiplier = r.multiplier;
    EXPECT_DOUBLE_EQ(game.master().GetInterestRate(), r.perTick) << r.multiplier;
    EXPECT_DOUBLE_EQ(game.master().GetInterestRateMultiplier(), r.shown) << r.multiplier;
  }
  Master::PrestigeUpdate = false;
  // The multiplier is still 10 here, yet with the switch off the base rate applies.
  EXPECT_EQ(game.master().GetInterestRate(), 0.000375);
}

TEST(Bank, DirectDepositTakesIncomeAndSurvivesARestart) {
  TestGame game = GameAtTheBank(0);
  game.Tap("ToggleDD");
  game.master().AddCash(5);
  game.Restart();
  game.Tap("OpenBank");
  EXPECT_EQ(game.TextOf("DDToggle"), game.Text("BANK_DD_BUT_ON"));
  EXPECT_EQ(game.TextOf("bankBalance"), "$5");
  EXPECT_EQ(game.master().cash, 0);
}

TEST(Bank, CapsCostGemsAndStopAtTheirLastLevel) {
  TestGame game = GameAtTheBank(0);
  Master& master = game.master();
  // Enough for the time cap's step from level 1 (3), its step from level 49 (3675) and the
  // interest cap's step from level 1 (3), with nothing over.
  master.gems = 3 + 3675 + 3;

  game.Tap("OpenBankTimeUpgradeMenu");
  game.Tap("buyButton");
  EXPECT_EQ(game.TextOf("leftNumberText"), "3 hours");
  EXPECT_EQ(game.TextOf("rightNumberText"), "4 hours");
  EXPECT_EQ(game.TextOf("bankTimeCapText"), "3h");
  master.bankTimeCapLevel = 49;
  game.Tap("buyButton");
  // Level 50 is the last, so this second tap must neither raise the level nor take the 3 gems
  // left.
  game.Tap("buyButton");
  EXPECT_EQ(Settings::GetInt("BANK_TIME_LEVEL"), 50);
  EXPECT_EQ(master.gems, 3);
  game.Tap("bankUpgradePopup/card/close");

  game.Tap("OpenBankInterestUpgradeMenu");
  EXPECT_EQ(game.TextOf("rightNumberText"), "$60,000");
  game.Tap("buyButton");
  // The step from level 2 would cost 6 gems and none are left, so the level stays at 2.
  game.Tap("buyButton");
  EXPECT_EQ(master.bankInterestCapLevel, 2);
  EXPECT_EQ(master.bankTimeCapLevel, 50);
  EXPECT_EQ(master.gems, 0);
}

TEST(Bank, HasNoCapsWithoutGems) {
  TestGame game = GameAtTheBank(10, {.services = R"({"remote": {"ab_hardcurrency": "0"}})"});
  EXPECT_FALSE(game.IsShown("OpenBankTimeUpgradeMenu"));
  Transfer(game, "Deposit", "10");
  EXPECT_EQ(game.master().bankBalance, 10);
}

}  // namespace
