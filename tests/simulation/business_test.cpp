/*
 * Follows the business from its purchase through work, upgrades, hiring and firing to the loss of
 * it in a new life. Income arrives with a clock that ticks once a second, so tests either let game
 * time pass or call the tick by hand to get many ticks without waiting. The figures live partly in
 * the saved state of Master and partly in the running Business object, and tests write to both to
 * set up a case. Checks on cash allow a small tolerance where income may have come in meanwhile.
 */
#include "simulation/business.h"

#include <gtest/gtest.h>

#include "support/test_game.h"

namespace {

TestGame GameWithBusiness(double cash) {
  TestGame game;
  // The opening price is added on top, so that the given cash is what remains after the purchase.
  game.master().cash = Business::kOpeningPrice + cash;
  game.Do("UIHandler.OpenMenu", "Business");
  game.Tap("BuyBusiness");
  return game;
}

void LetApply(TestGame& game, std::vector<Orvia::Employee> people) {
  game.master().bus->applicants = std::move(people);
  // Assigning the list does not redraw its rows, so they are refreshed by hand. The names are read
  // back from the business because people has been moved from.
  game.ui().RefreshApplicants(game.master().bus->applicants);
  game.Tap("OpenApplicants");
}

TEST(Business, IsClosedUntilItIsBought) {
  TestGame game;
  // One cent short of the price.
  game.master().cash = 9999.99;
  game.Do("UIHandler.OpenMenu", "Business");
  EXPECT_EQ(game.TextOf("businessOpenCostText"), "$10k");
  game.Tap("BuyBusiness");
  EXPECT_EQ(game.Toast(), game.Text("MESSAGE_NOT_ENOUGH_CASH"));
  for (const char* button : {"BusinessUpgrade", "BPUpgrade", "WorkBusiness", "OpenApplicants"}) {
    EXPECT_FALSE(game.CanTap(button)) << button;
  }
}

TEST(Business, TheBooksShowEachFigureOnItsOwnLine) {
  TestGame game = GameWithBusiness(0);
  game.Wait(1.5);
  game.Tap("OpenBusinessStats");
  EXPECT_EQ(game.TextOf("ledger/line0"), "Business size\n1");
  EXPECT_EQ(game.TextOf("ledger/line3"), "Spent so far\n$10k");
  EXPECT_EQ(game.TextOf("ledger/line4"), "Business points earned\n0");
  // A blank line of the text leaves a gap between the figures it parts.
  const float bottomOfSize = game.Find("ledger/line0").WorldBounds().min.y;
  const float topOfRate = game.Find("ledger/line1").WorldBounds().max.y;
  const float bottomOfRate = game.Find("ledger/line1").WorldBounds().min.y;
  const float topOfEarned = game.Find("ledger/line2").WorldBounds().max.y;
  EXPECT_GT(bottomOfRate - topOfEarned, bottomOfSize - topOfRate);
}

TEST(Business, ClockTicksOnceASecondHoweverOftenItIsStarted) {
  TestGame game = GameWithBusiness(0);
  // If each further start added a clock of its own, the ten seconds below would be counted several
  // times.
  game.master().bus->Initialize();
  game.master().bus->Initialize();
  const std::int64_t before = Master::TotalSeconds;
  // The extra half second keeps the end of the wait away from a tick. Ten ticks at 0.2 a second
  // make the 2 dollars expected below.
  game.Wait(10.5);
  EXPECT_EQ(Master::TotalSeconds - before, 10);
  EXPECT_NEAR(game.master().cash, 2, 1e-9);
  EXPECT_NEAR(game.master().business.totalEarned, 2, 1e-9);
}

TEST(Business, EarnsALittleWhileThePlayerIsAway) {
  TestGame game = GameWithBusiness(0);
  game.Restart(1000);
  // Time away pays 15 percent of the normal rate: 0.2 * 1000 * 0.15 = 30. Cash and bank are added
  // up, so it does not matter which of them received it.
  EXPECT_NEAR(game.master().cash + game.master().bankBalance, 0.2 * 1000 * 0.15, 0.1);
}

TEST(Business, IncomeFollowsSkillsStaffMultiplierAndBoost) {
  struct Case {
    double level, intelligence, charisma, staff, multiplier;
    bool boosting;
    double income;
  };
  TestGame game;
  Master& master = game.master();
  // Level 0 is a business not yet bought and earns nothing in spite of its skills. The second case
  // is the bare rate of a new one, 0.2 a second, on which other tests here rely.
  for (const Case& c :
       {Case{0, 9, 9, 0, 0, false, 0}, Case{1, 0, 0, 0, 0, false, 0.2}, Case{1, 50, 1, 0, 0, false, 0.35},
        Case{10, 20, 20, 100, 0, false, 9}, Case{1, 2, 2, 0, 2, true, 1.8}}) {
    master.business.level = c.level;
    master.intelligence = c.intelligence;
    master.charisma = c.charisma;
    master.bus->combinedEmployeeEffectiveness = c.staff;
    master.multiplier = c.multiplier;
    master.boosting = c.boosting;
    EXPECT_DOUBLE_EQ(master.bus->GetCashPerSec(), c.income);
  }
}

TEST(Business, WorkEarnsThePointsThatUpgradesCost) {
  TestGame game = GameWithBusiness(6000);
  Master& master = game.master();
  game.Tap("BusinessUpgrade");
  EXPECT_EQ(game.Toast(), game.Text("MESSAGE_NOT_ENOUGH_BP"));

  // This costs 5000 of the 6000 and makes one round of work yield 2 points. The rest has to cover
  // the upgrade further down.
  game.Tap("BPUpgrade");
  game.Tap("WorkBusiness");
  EXPECT_FALSE(game.CanTap("WorkBusiness"));
  game.Wait(3);
  EXPECT_EQ(master.business.exp, 2);
  EXPECT_EQ(master.energy.currentValue, master.energy.maxValue - 1);
  EXPECT_EQ(master.hunger.currentValue, master.hunger.maxValue - 5);

  game.Tap("BusinessUpgrade");
  EXPECT_EQ(master.business.level, 2);
  // An upgrade takes as many points as the level it starts from, here 1 of the 2.
  EXPECT_EQ(master.business.exp, 1);
  // The opening price, the 5000 for better work, and the upgrade from level 1, which is the base
  // cost plus 100 for that level.
  EXPECT_EQ(master.business.totalSpent, 10000 + 5000 + master.bus->businessBaseCost + 100);
  EXPECT_DOUBLE_EQ(master.bus->cashPerSec, 0.4);

  // A round of work takes 1 energy, so a half is too little.
  master.energy.currentValue = 0.5;
  game.Tap("WorkBusiness");
  EXPECT_EQ(game.Toast(), game.Text("MESSAGE_TOO_TIRED!"));
}

TEST(Business, AnUpgradeCostsCashAndAsManyPointsAsTheLevel) {
  struct Case {
    double cash, points;
    const char* toast;
  };
  TestGame game = GameWithBusiness(0);
  Master& master = game.master();
  master.bus->businessBaseCost = 1000;
  // At level 3 the price is 1000 + 3 * 100 = 1300 and 3 points. The first case has the points but
  // lacks a cent, the second has the cash but lacks a point, and neither may take anything.
  for (const Case& c : {Case{1299.99, 3, "MESSAGE_NOT_ENOUGH_CASH"}, {1300, 2, "MESSAGE_NOT_ENOUGH_BP"}}) {
    master.business.level = 3;
    master.cash = c.cash;
    master.business.exp = c.points;
    game.Do("Business.BusinessUpgrade");
    EXPECT_EQ(game.Toast(), game.Text(c.toast));
    EXPECT_EQ(master.business.level, 3);
    EXPECT_EQ(master.cash, c.cash);
  }
  master.business.exp = 3;
  game.Do("Business.BusinessUpgrade");
  EXPECT_EQ(master.business.level, 4);
  // With exactly 1300 and 3 points in hand, both are used up.
  EXPECT_EQ(master.cash + master.business.exp, 0);
}

TEST(Business, ReportsPassiveIncomeOnlyFromAWholeDollarASecond) {
  TestGame game = GameWithBusiness(0);
  // Until the analytics service has started.
  game.Wait(3);
  Business& business = *game.master().bus;
  const auto reported = [&game] {
    std::size_t count = 0;
    for (const SentEvent& event : game.Events("analytics", "game_economy")) {
      count += event.Get("source_context_detail") == "business_passive_income";
    }
    return count;
  };
  business.cashPerSec = 0.99;
  business.SecondClock();
  // This also covers the three seconds waited above, when the clock ran at 0.2 a second.
  EXPECT_EQ(reported(), 0);
  business.cashPerSec = 1.5;
  business.SecondClock();
  EXPECT_EQ(reported(), 1);
}

TEST(Business, TenApplicantsWaitAtMost) {
  TestGame game = GameWithBusiness(0);
  Business& business = *game.master().bus;
  game.master().business.level = 10;
  // Ticks by hand, with no game time passing: far more than ten applicants need to turn up, so the
  // limit is what stops the list.
  for (int second = 0; second < 400; ++second) business.SecondClock();
  ASSERT_EQ(business.applicants.size(), 10);
  EXPECT_EQ(game.ui().hireEmpEntries.size(), 10);
  for (const Orvia::Employee& person : business.applicants) {
    EXPECT_TRUE(person.effectiveness >= 5 && person.effectiveness <= 10);
    EXPECT_EQ(person.cost, 5000 * person.effectiveness);
    EXPECT_EQ(person.severance, person.cost / 2);
  }
}

TEST(Business, RowsHireRejectAndFireThePersonTheyShow) {
  TestGame game = GameWithBusiness(1000);
  Master& master = game.master();
  // Each person is a name, cost, severance and effectiveness.
  LetApply(game, {{"Ann", 1, 1, 1}, {"Bo", 600, 300, 2}, {"Cy", 600, 300, 3}});
  // On an applicant's row this button rejects. With Ann gone the rows move up, so row 1 is now Cy,
  // not Bo.
  game.Tap("0/card/texts/fire");
  game.Tap("1/card/texts/hire");
  EXPECT_EQ(game.Toast(), "Cy joins the team!");
  EXPECT_DOUBLE_EQ(master.bus->cashPerSec, 0.25 * 1.1);
  // Cy's 600 left about 400 of the 1000, too little for Bo's 600.
  game.Tap("0/card/texts/hire");
  EXPECT_EQ(game.Toast(), game.Text("MESSAGE_NOT_ENOUGH_CASH"));

  // One applicant and one employee remain, both at index 0, so -1 and 1 lie just outside either
  // list and must change nothing.
  for (const char* action : {"Business.HireEmployee", "Business.RejectEmployee", "Business.FireEmployee"}) {
    game.Do(action, "-1");
    game.Do(action, "1");
  }
  EXPECT_EQ(game.TextOf("employeeName"), "Bo");

  game.Restart();
  game.Do("UIHandler.OpenMenu", "Business");
  game.Tap("OpenStaff");
  EXPECT_EQ(game.TextOf("employeeName"), "Cy");
  game.Tap("fire");
  EXPECT_FALSE(game.IsShown("employeeName"));
  // The 400 left after hiring, less Cy's severance of 300. The tolerance takes in the income
  // earned in between.
  EXPECT_NEAR(game.master().cash, 100, 1);
  EXPECT_DOUBLE_EQ(game.master().bus->cashPerSec, 0.2);
}

TEST(Business, HasTenDesks) {
  TestGame game = GameWithBusiness(1000);
  game.master().business.employees.assign(10, {"Ann", 1, 1, 1});
  LetApply(game, {{"Bo", 1, 1, 1}});
  // The applicant costs 1 and the cash is ample, so only the full desks can be the reason for the
  // refusal.
  game.Tap("hire");
  EXPECT_EQ(game.Toast(), game.Text("MESSAGE_EMP_MAX"));
  EXPECT_EQ(game.master().business.employees.size(), 10);
}

TEST(Business, IsForSaleAgainInANewLife) {
  TestGame game = GameWithBusiness(0);
  LetApply(game, {{"Bo", 1, 1, 1}});
  game.master().ClearAllProgressBesidesMultiplier();
  game.Do("UIHandler.OpenMenu", "Business");
  EXPECT_TRUE(game.CanTap("BuyBusiness"));
  EXPECT_FALSE(game.IsShown("employeeName"));
  EXPECT_EQ(game.master().bus->cashPerSec, 0);
}

}  // namespace
