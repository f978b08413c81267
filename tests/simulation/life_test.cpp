// Stats, school, death and prestige.
#include <gtest/gtest.h>

#include <functional>

#include "minigames/liveops/event_rewards.h"
#include "minigames/stocks/stock_market.h"
#include "monetization/customer.h"
#include "support/habits.h"
#include "support/test_game.h"
#include "ui/list_entries.h"
#include "ui/tutorial/tutorial_controller.h"

namespace {

// Each point of Resilience adds 5 to the hunger maximum (50 + 2 × 5 = 60) and each point of
// Vitality adds 1 to health's, while the current values stay put. The lower-case name matches no
// skill, so its 100 points go nowhere.
TEST(Stats, SkillsSetTheMaximaAndStopAtZero) {
  TestGame game;
  game.master().AddSkill("Resilience", 2);
  game.master().AddSkill("Vitality", 3);
  game.master().AddSkill("vitality", 100);
  EXPECT_EQ(game.TextOf("hungerText"), "50 / 60");
  EXPECT_EQ(game.TextOf("hpText"), "10 / 13");

  // Taking 5 from a skill of 3 stops at 0, but the toast still names the full -5.
  game.master().AddSkill("Vitality", -5);
  EXPECT_EQ(game.master().vitality, 0);
  EXPECT_EQ(game.TextOf("hpText"), "10 / 10");
  EXPECT_NE(game.Toast().find("-5"), std::string::npos);
}

TEST(Stats, StarvingCostsHealthAndAHappyPillSparesOnlyEnergyAndHunger) {
  TestGame game;
  Master& master = game.master();
  // Hunger starts at 50, so 12 of the 62 find nothing left to drain, and that shortfall costs 3
  // health.
  master.AddHunger(-62);
  EXPECT_EQ(master.hunger.currentValue, 0);
  EXPECT_EQ(master.hp.currentValue, 7);

  // Hunger stood at 0, so reading 50 afterwards shows that it was refilled as well as spared.
  // Health gets neither benefit: 7 - 1 = 6.
  master.GetHappyPill(false);
  master.Exert(4);
  master.AddHealth(-1);
  EXPECT_EQ(master.energy.currentValue, 10);
  EXPECT_EQ(master.hunger.currentValue, 50);
  EXPECT_EQ(master.hp.currentValue, 6);
}

TEST(Stats, ADrainThatLeavesNoEnergyOffersARefill) {
  struct Case {
    const char* name;
    double energy, energyDrain, hungerChange;
    int refills;
    bool offered;
  };
  // The offer depends on energy below a half together with a drain: 1 - 0.6 = 0.4 qualifies, 0.6
  // does not. A gain in hunger brings no offer, nor does a drain once the refills watched have
  // reached RefillCap.
  for (const Case& c : {Case{"hunger drain when exhausted", 0.4, 0, -1, 0, true},
                        Case{"energy drain to below a half", 1, -0.6, 0, 0, true},
                        Case{"starving with energy left", 0.6, 0, -60, 0, false},
                        Case{"eating when exhausted", 0.4, 0, 1, 0, false},
                        Case{"no refills left", 0.4, 0, -1, Master::RefillCap, false}}) {
    SCOPED_TRACE(c.name);
    TestGame game;
    Master& master = game.master();
    master.energy.currentValue = c.energy;
    master.timesRefillWatched = c.refills;
    // A zero skips the call altogether, so each case exercises a single kind of change.
    if (c.energyDrain != 0) master.AddEnergy(c.energyDrain);
    if (c.hungerChange != 0) master.AddHunger(c.hungerChange);
    EXPECT_EQ(game.DialogTitle() == game.Text("REFILL_POPUP_TITLE"), c.offered);
  }
}

TEST(Stats, AGemTrainsItsSkillOnTheThirtySecondClock) {
  TestGame game;
  game.master().vitality = 9;
  game.master().GetFurniture("Vitality Gem")->level = 2;
  // The level was written straight into the furniture, so the interface has to be told to read it
  // again.
  game.ui().RefreshFurniture();
  // After 61 seconds two ticks of the clock have passed and the skill is still 9. The third, at 90
  // seconds, raises it to 10 and empties the progress.
  game.Wait(61);
  EXPECT_EQ(game.master().vitality, 9);
  game.Wait(30);
  EXPECT_EQ(game.master().vitality, 10);
  EXPECT_EQ(game.master().GetFurniture("Vitality Gem")->currentProgress, 0);
}

// With 99 credits, the next class is still priced and judged as an Undergrad's: 100 in cash, 1
// energy, and skills of 1 and 2 suffice. The credit it brings makes the major an Associate, which
// raises all of these for the class after it.
TEST(School, TheHundredthClassGraduatesAndTheNextAsksForMore) {
  TestGame game;
  Master& master = game.master();
  master.GetMajor("Art")->credits = 99;
  master.intelligence = 1;
  master.charisma = 2;
  for (const char* button : {"OpenTown", "OpenSchool", "Art", "AttendClass"}) game.Tap(button);
  EXPECT_EQ(game.Toast(), game.Text("MESSAGE_NOT_ENOUGH_MONEY"));

  master.cash = 300;
  game.Tap("AttendClass");
  // The wait lets the class run to its end, since credits and labels are checked as they stand
  // afterwards.
  game.Wait(1.1);
  EXPECT_EQ(master.cash, 200);
  EXPECT_EQ(game.TextOf("energyText"), "9 / 10");
  EXPECT_EQ(game.TextOf("curMajorDesc/texts/credits"), "Associate, 100 credits");
  EXPECT_EQ(game.Events("analytics", "school").at(0).Get("education_level"), "Associate");
  game.Wait(0.2);
  EXPECT_EQ(Settings::GetInt("ACHIEVEMENT_NERD"), 1);

  // An Associate's class asks for twice the skills, so the 1 and 2 that were enough a moment ago
  // are refused.
  game.Tap("AttendClass");
  EXPECT_EQ(game.Toast(), "Need 2 intelligence.\nNeed 4 charisma.");
  master.intelligence = master.charisma = 4;
  game.Tap("AttendClass");
  game.Wait(1.1);
  // Restarting first means that the numbers below come from the saved game. The second class cost
  // 150 cash and 2 energy: 200 - 150 = 50 and 9 - 2 = 7.
  game.Restart();
  EXPECT_EQ(game.master().cash, 50);
  EXPECT_EQ(game.master().energy.currentValue, 7);
  EXPECT_EQ(game.master().GetMajor("Art")->credits, 101);
}

// Degrees begin at 100, 250, 500 and 800 credits, and the rows at 99 and 799 sit just below a
// step. The price is 50 + 50 × number, so a Master's fourth level costs 250. Energy follows no
// such line: levels three and four both take 3.
TEST(School, EachDegreeSetsThePriceAndEntryOfTheNextClass) {
  struct Case {
    double credits;
    const char *level, *locKey;
    double number, price, energy;
    const char* next;
  };
  TestGame game;
  Master& master = game.master();
  Orvia::Major& major = *master.GetMajor("Computing");
  // A requirement of 10 makes the scaling visible: the message asks for 10 times the degree's
  // number.
  major.data.intReq = 10;
  for (const Case& c : {Case{0, "Undergrad", "SCHOOL_ENTRY_CRED_UG", 1, 100, 1, "Associate"},
                        {99, "Undergrad", "SCHOOL_ENTRY_CRED_UG", 1, 100, 1, "Associate"},
                        {100, "Associate", "SCHOOL_ENTRY_CRED_AS", 2, 150, 2, "Bachelor"},
                        {250, "Bachelor", "SCHOOL_ENTRY_CRED_BA", 3, 200, 3, "Master"},
                        {500, "Master", "SCHOOL_ENTRY_CRED_MA", 4, 250, 3, "Doctor"},
                        {799, "Master", "SCHOOL_ENTRY_CRED_MA", 4, 250, 3, "Doctor"},
                        {800, "Doctor", "SCHOOL_ENTRY_CRED_DO", 5, 300, 4, ""}}) {
    SCOPED_TRACE(c.credits);
    major.credits = c.credits;
    EXPECT_EQ(master.GetMajorLevel("Computing"), c.level);
    EXPECT_EQ(master.GetMajorLevelLocKey("Computing"), c.locKey);
    EXPECT_EQ(master.GetMajorLevelNum("Computing"), c.number);
    EXPECT_EQ(master.GetCostOfClass("Computing"), c.price);
    EXPECT_EQ(master.GetEnergyCostOfClass("Computing"), c.energy);
    EXPECT_EQ(master.GetNextMajorLevel("Computing"), c.next);
    EXPECT_EQ(master.GetSchoolRequirementString("Computing"),
              "Need " + std::to_string(static_cast<int>(10 * c.number)) + " intelligence.");
  }
  // A major that does not exist counts as one without credits instead of failing.
  EXPECT_EQ(master.GetMajorLevel("Basket Weaving"), "Undergrad");
  // Names that are no degree, such as an empty one or Chef, need 0 credits. Crime is an exception
  // with 1000, above the highest degree.
  for (const auto& [level, credits] : {std::pair{"", 0},
                                       {"Undergrad", 0},
                                       {"Associate", 100},
                                       {"Bachelor", 250},
                                       {"Master", 500},
                                       {"Doctor", 800},
                                       {"Crime", 1000},
                                       {"Chef", 0}}) {
    EXPECT_EQ(Master::GetCreditRequirement(level), credits) << level;
  }
}

TEST(School, ADoctorsClassCostsMostAndChangesNoDegree) {
  TestGame game;
  Master& master = game.master();
  master.GetMajor("Art")->credits = 800;
  master.cash = 300;
  master.intelligence = master.charisma = 10;
  master.stamina = 10;
  // The maximum has to be recomputed before refilling, because stamina was set directly. Energy
  // then fills to 10 + 10 = 20 and the class takes 4, leaving 16. Hunger falls by 5 for each
  // energy spent: 50 - 20 = 30.
  master.RecomputeStatMaxima();
  master.ReplenishAllStats();
  game.Do("Master.AttendClass", "Art");
  game.Wait(1.1);
  EXPECT_EQ(master.cash, 0);
  EXPECT_EQ(master.energy.currentValue, 16);
  EXPECT_EQ(master.hunger.currentValue, 30);
  EXPECT_EQ(master.GetMajor("Art")->credits, 801);
  // An empty toast shows that no graduation was announced at 801 credits.
  EXPECT_EQ(game.Toast(), "");
}

TEST(School, TheClassPanelKeepsItsMajorThroughALifeReset) {
  TestGame game;
  for (const char* button : {"OpenTown", "OpenSchool", "Law"}) game.Tap(button);
  game.Do("Master.ResetLife");
  EXPECT_EQ(game.TextOf("curMajorDesc/texts/majorName"), "Law");
}

TEST(School, TheClassPanelAttendsTheMajorItShowsAndSaysWhenOneIsFinished) {
  TestGame game;
  Master& master = game.master();
  master.cash = 1000;
  master.intelligence = master.charisma = 100;
  master.GetMajor("Law")->credits = 799;
  // Art is opened and closed before Law, so a panel that kept the first major would give the
  // credit to Art.
  for (const char* button : {"OpenTown", "OpenSchool", "Art", "close", "Law"}) game.Tap(button);
  EXPECT_EQ(game.TextOf("curMajorDesc/texts/description"), "Next: Doctor at 800 credits");
  game.Tap("AttendClass");
  game.Wait(1.1);
  EXPECT_EQ(master.GetMajor("Art")->credits, 0);
  EXPECT_EQ(master.GetMajor("Law")->credits, 800);
  EXPECT_EQ(game.TextOf("curMajorDesc/texts/description"), game.Text("CLASS_MENU_COMPLETED"));
  // Opening the panel afresh must show the same text as the update made while it was open.
  game.Tap("close");
  game.Tap("Law");
  EXPECT_EQ(game.TextOf("curMajorDesc/texts/description"), game.Text("CLASS_MENU_COMPLETED"));
}

TEST(School, TheClassPanelNamesTheNextDegreeInThePlayersLanguage) {
  TestGame game({.locale = "de-DE"});
  game.master().GetMajor("Law")->credits = 99;
  for (const char* button : {"OpenTown", "OpenSchool", "Law"}) game.Tap(button);
  EXPECT_EQ(game.TextOf("curMajorDesc/texts/description"), "Als Nächstes: Vordiplom bei 100 Punkten");
  game.master().GetMajor("Law")->credits = 500;
  // Writing the credits directly does not redraw the panel, so the test asks for that major's
  // update by its index.
  game.ui().UpdateSpecificMajor(game.master().GetMajorIndex("Law"));
  EXPECT_EQ(game.TextOf("curMajorDesc/texts/description"), "Als Nächstes: Doktor bei 800 Punkten");
}

// Death halves cash and skills and clears the crime experience and the job's, while total
// experience stays. Watching the ad restores what was lost, but the death remains counted.
TEST(Death, HalvesALifeAndAnAdTakesItBack) {
  TestGame game;
  game.Wait(1);
  Master& master = game.master();
  game.Do("Master.ApplyForJob", "Pickpocket");
  master.GetJob("Pickpocket")->experience = master.crimeExp = 7;
  master.totalExp = 30;
  master.cash = 101;
  master.vitality = 5;
  master.stamina = 7;
  master.deathAction = "Work";
  // Health of 10 less 9.999 leaves a sliver above zero, which is still alive even though it would
  // round to 0.
  master.AddHealth(-9.999);
  EXPECT_EQ(master.deathCount, 0);

  master.AddHealth(-1);
  EXPECT_EQ(game.TextOf("cashText"), "$50.5");
  // Halving vitality 5 and stamina 7 gives 2.5 and 3.5, and the maxima read 12 and 14, which fits
  // rounding halves to the even number. Health and energy restart at half of those maxima.
  EXPECT_EQ(game.TextOf("hpText"), "6 / 12");
  EXPECT_EQ(game.TextOf("energyText"), "7 / 14");
  EXPECT_EQ(master.crimeExp, 0);
  EXPECT_EQ(master.totalExp, 30);
  EXPECT_EQ(game.Events("appAnalytics", "die").at(0).Get("died_from"), "Work");

  ReadWhatOpened(game);
  game.Tap("leftButton");
  WatchAd(game);
  EXPECT_EQ(master.cash, 101);
  EXPECT_EQ(game.TextOf("hpText"), "15 / 15");
  EXPECT_EQ(master.crimeExp, 7);
  EXPECT_EQ(master.GetJob("Pickpocket")->experience, 7);
  EXPECT_EQ(master.deathCount, 1);
}

// The rows without a multiplier fit the base-six logarithm of 1 + cash / 10,000 + experience /
// 100. For 40,000 and 100 that is 1 + 4 + 1 = 6, a gain of 1; for 3,500 experience it is 36, a
// gain of 2; for 100,000 cash it is 11, about 1.34. Cash of 9,999 gains nothing, and a negative
// score gives 0. A multiplier already held lowers the gain.
TEST(Prestige, TheGainIsTheScoresLogarithmToBaseSix) {
  struct Case {
    double lifetimeCash, exp, multiplier, gain;
  };
  TestGame game;
  for (const Case& c : {Case{9999, 0, 0, 0}, Case{40000, 100, 0, 1}, Case{0, 3500, 0, 2},
                        Case{100000, 0, 0, 1.34}, Case{100000, 0, 1, 1}, Case{0, -500, 0, 0}}) {
    game.master().lifetimeCash = c.lifetimeCash;
    game.master().totalExp = c.exp;
    game.master().multiplier = c.multiplier;
    EXPECT_EQ(game.master().GetMultiplier(), c.gain) << c.lifetimeCash << " " << c.exp;
  }
}

TEST(Prestige, AResetByTapsClearsTheLifeAndKeepsWhatLasts) {
  TestGame game;
  game.Wait(1);
  Master& master = game.master();
  game.Do("Master.ApplyForJob", "Dishwasher");
  master.lifetimeCash = master.cash = 50000;
  // One value for all four makes the split easy to see: the bank balance and stamina are gone
  // after the reset, while gems and crime experience still read 9.
  master.bankBalance = master.stamina = master.gems = master.crimeExp = 9;
  master.GetMajor("Art")->credits = 50;
  game.Do("Business.BuyBusiness");
  game.Do("Master.UpgradeFurniture", "Bed");
  const std::string ticker = master.stockMarket->stocks.at(0).ticker;

  for (const char* button : {"OpenTown", "OpenPrestige", "ResetLife", "leftButton"}) game.Tap(button);
  // The loop's last tap confirms the reset. This one answers the following dialog and leads to the
  // ad, which lifts the gain from 1 to 1.2.
  game.Tap("leftButton");
  WatchAd(game);
  EXPECT_EQ(game.DialogTitle(), game.Text("MESSAGE_LIFE_RESET_TITLE_BONUS"));
  EXPECT_EQ(game.Events("analytics", "prestige").at(0).Get<int>("lifetime_cash"), 50000);
  game.Restart();

  Master& reborn = game.master();
  EXPECT_NEAR(reborn.multiplier, 1.2, 1e-6);
  EXPECT_NEAR(reborn.GetActionTimeMultiplier(), 0.76, 1e-6);
  EXPECT_EQ(reborn.currentJob, "");
  EXPECT_EQ(reborn.cash + reborn.bankBalance + reborn.lifetimeCash + reborn.business.level, 0);
  EXPECT_EQ(game.TextOf("energyText"), "10 / 10");
  EXPECT_EQ(reborn.GetMajor("Art")->credits, 0);
  EXPECT_EQ(reborn.GetFurniture("Bed")->level, 0);
  EXPECT_NE(reborn.stockMarket->stocks.at(0).ticker, ticker);
  EXPECT_EQ(reborn.gems, 9);
  EXPECT_EQ(reborn.crimeExp, 9);
}

TEST(Prestige, TheNewLifeTakesItsFirstJobThoughTheLastWasLocked) {
  TestGame game;
  Master::NegateRequirements = true;
  for (const char* job : {"Dishwasher", "Dog Walker", "Barista", "Courier", "Mechanic"}) {
    game.Do("Master.ApplyForJob", job);
  }
  // Five jobs in a row lock the next change. An assertion stops the test here, because the rest
  // proves nothing without a lock.
  ASSERT_TRUE(game.master().jobGate->active);
  Master::NegateRequirements = false;
  game.Do("Master.ResetLife");
  game.Tap("centerButton");
  game.Restart();

  game.Do("Master.ApplyForJob", "Dishwasher");
  EXPECT_EQ(game.master().currentJob, "Dishwasher");
  EXPECT_EQ(game.DialogTitle(), "");
}

// A multiplier lifts pay that lies below what it promises and keeps the raises that lie above.
TEST(Prestige, AMultiplierNeverLowersPay) {
  // Each entry pairs a label for the trace with a way of granting one multiplier. Two of them
  // ignore the game passed in, as they reach the running one by themselves.
  const std::pair<const char*, std::function<void(TestGame&)>> grants[] = {
      {"bought", [](TestGame& game) { Buy(game, "ov2.mult1"); }},
      {"a mission's reward",
       [](TestGame& /*game*/) {
         Orvia::OrviaReward{.type = Orvia::OrviaReward::Type::Multiplier, .amount = 1}.ObtainReward(
             "mission_reward", "", false);
       }},
      {"an event's prize",
       [](TestGame& /*game*/) {
         EventRewardMultiplier prize;
         prize.multiplier = 1;
         prize.Apply();
       }},
  };
  for (const auto& [way, grant] : grants) {
    SCOPED_TRACE(way);
    TestGame game = SettledGame();
    Master& master = game.master();
    // Going from 2 to 3 promises the base rate times 4. Barista's 50 lies below 14 × 4 = 56 and is
    // lifted, while Cashier's 100 lies above its own promise and stays.
    master.multiplier = 2;
    Master::NegateRequirements = true;
    game.Do("Master.ApplyForJob", "Cashier");
    master.GetJob("Cashier")->hourlyRate = 100;
    master.GetJob("Barista")->hourlyRate = 50;

    grant(game);
    EXPECT_EQ(master.multiplier, 3);
    EXPECT_EQ(master.GetJob("Cashier")->hourlyRate, 100);
    EXPECT_EQ(master.GetJob("Barista")->hourlyRate, 14 * 4);
    EXPECT_EQ(master.GetJob("Dishwasher")->hourlyRate, master.GetJob("Dishwasher")->data.baseRate * 4);
    EXPECT_EQ(game.ui().curJobDesc->jobRate->text(), UIHandler::HourlyRateText(100));
  }
}

// The hint is held back while a tutorial flow is active and arrives within 30 seconds of its end.
// Once dismissed, it does not return in the next 30.
TEST(Prestige, TheHintWaitsForATutorialAndComesOnce) {
  TestGame game;
  game.master().lifetimeCash = 50000;
  TutorialController::InFlow = true;
  game.Wait(31);
  EXPECT_EQ(game.DialogTitle(), "");

  TutorialController::InFlow = false;
  game.Wait(30);
  game.Tap("centerButton");
  EXPECT_TRUE(game.IsShown("prestigeMenuTopInfoText"));
  game.Wait(30);
  EXPECT_EQ(game.DialogTitle(), "");
}

TEST(Town, PlacesAreLockedByLevelOnlyWhileThatFeatureIsOn) {
  TestGame game;
  game.Wait(1);
  game.Tap("OpenTown");
  EXPECT_TRUE(game.CanTap("OpenBusiness"));

  Master::FeatureLockUpdate = true;
  // This much cash opens the school and fills the bar towards the stocks, which open at level 5,
  // halfway.
  game.master().AddCash(500);
  EXPECT_TRUE(game.CanTap("OpenSchool"));
  EXPECT_NEAR(game.ui().stocksButtonFill->fill(), 0.5, 0.01);
  game.Tap("stocks/PressLockButton");
  EXPECT_EQ(game.Toast(), "Opens at level 5.");
}

}  // namespace
