/*
 * Plays through finding a job, working shifts, changing jobs and committing crimes, and checks
 * pay, labels, dialogs and reported events. Take walks the job search as a player would and ends
 * on the work page; WorkAShift, from the shared helpers, then does the working. Tests about rules
 * instead of navigation apply for jobs by named action, often with Master::NegateRequirements
 * switched on so that experience does not stand in the way. Where chance matters, the random draws
 * are scripted before the shift is completed.
 */
#include <gtest/gtest.h>

#include "support/habits.h"
#include "support/test_game.h"
#include "ui/list_entries.h"

namespace {

// The tab has to be opened before the job's row is tapped. The final tap goes back to the work
// page whether or not the job was granted, so callers can read the job card or the toast.
void Take(TestGame& game, const std::string& tab, const std::string& job) {
  game.Tap("OpenWork");
  game.Tap("OpenJobSearch");
  game.Tap("Open" + tab);
  game.Tap(job);
  game.Tap("OpenWork");
}

std::vector<std::string> SelectedRows(TestGame& game) {
  std::vector<std::string> selected;
  // Starting from the parent of the first list collects the rows of its sibling lists too, so a
  // row left selected under another tab is found.
  for (const JobEntry* row : game.ui().jobSearchContents[0]->parent()->GetAllInChildren<JobEntry>(false)) {
    if (row->selectionImage->sprite() == row->selectionSprite) selected.push_back(row->node().name());
  }
  return selected;
}

TEST(Work, ANewLifeTakesAJobAndWorksUntilItIsTired) {
  TestGame game;
  game.Tap("OpenWork");
  game.Tap("Work/Work");
  EXPECT_EQ(game.Toast(), game.Text("MESSAGE_UNEMPLOYED"));

  Take(game, "EntryJobs", "Dishwasher");
  EXPECT_EQ(game.TextOf("curJobDesc/texts/jobName"), "DISHWASHER");
  // Each shift takes 1 of the 10 energy, so the tenth empties it and brings up the refill offer.
  for (int shift = 0; shift < 10; ++shift) WorkAShift(game);
  EXPECT_EQ(game.TextOf("energyText"), "0 / 10");
  EXPECT_EQ(game.DialogTitle(), game.Text("REFILL_POPUP_TITLE"));

  ReadWhatOpened(game);
  game.Tap("chooseBox/box/close");
  game.Tap("Work/Work");
  EXPECT_EQ(game.Toast(), game.Text("MESSAGE_TOO_TIRED"));
  // Ten shifts gave one experience each, and the refused one added none.
  EXPECT_EQ(game.master().totalExp, 10);
}

// The timing fits ticks of a fiftieth of a second. After 62 frames, or 1.033 seconds, 51 ticks
// have passed; one more frame makes 1.05 seconds and 52 ticks, and the shift pays.
TEST(Work, AShiftCompletesOnItsFiftySecondTickAndReportsInOrder) {
  TestGame game;
  Take(game, "EntryJobs", "Dishwasher");
  game.Wait(3);
  const double cash = game.master().cash;
  // Events from starting up and taking the job are dropped, so the order compared below belongs to
  // the shift alone.
  game.ClearEvents();

  game.master().Work();
  game.Wait(62 / 60.0);
  EXPECT_EQ(game.master().cash, cash) << "51 ticks only fill the bar";
  EXPECT_FALSE(game.CanTap("OpenHome"));
  game.Wait(1 / 60.0);

  // The shift pays the old rate of 5, and the raise to 5.05 follows. The job_pay in the event is
  // the raised rate.
  EXPECT_EQ(game.master().cash, cash + 5);
  EXPECT_DOUBLE_EQ(game.master().GetJob("Dishwasher")->hourlyRate, 5.05);
  EXPECT_EQ(game.TextOf("energyText"), "9 / 10");
  EXPECT_EQ(game.TextOf("hungerText"), "45 / 50");
  EXPECT_EQ(game.master().deathAction, "Work");
  EXPECT_TRUE(game.CanTap("OpenHome"));

  std::vector<std::string> order;
  for (const SentEvent& event : game.Events()) {
    if (event.service == "analytics" || event.service == "appAnalytics")
      order.push_back(event.service + " " + event.name);
    if (event.service == "haptics") order.push_back(event.service);
  }
  EXPECT_EQ(order, (std::vector<std::string>{"appAnalytics work", "analytics game_economy", "haptics",
                                             "analytics work"}));
  EXPECT_FLOAT_EQ(game.Events("analytics", "work").at(0).Get<float>("job_pay"), 5.05f);
}

TEST(Work, ARefusalListsWhatIsMissing) {
  const std::vector<std::array<std::string, 3>> cases{
      {"EntryJobs", "Barista", "Need 160 total exp.\nNeed 2 charisma."},
      {"CriminalJobs", "Shoplifter", "Need 40 total crime exp."},
      // A higher degree does not open a lower degree's job.
      {"DegreeJobs", "Sign Painter", "Need Associate's in Art.\nNeed 100 total exp."},
  };
  TestGame game;
  // Having 300 credits means a Bachelor, past the Associate that the Sign Painter's job asks for.
  game.master().GetMajor("Art")->credits = 300;
  for (const auto& [tab, job, toast] : cases) {
    Take(game, tab, job);
    EXPECT_EQ(game.Toast(), toast);
    EXPECT_EQ(game.master().currentJob, "");
  }
}

TEST(Work, TheDropdownChoosesWhichMajorsJobsAreListed) {
  TestGame game({.locale = "de-DE"});
  game.master().GetMajor("Law")->credits = 800;
  game.master().totalExp = 1000;
  game.Tap("OpenWork");
  game.Tap("OpenJobSearch");
  game.Tap("OpenDegreeJobs");
  game.Tap("degreeJobDropDown");
  game.Tap("Law");
  EXPECT_EQ(game.TextOf("degreeJobDropDown/caption"), "Jura");
  EXPECT_FALSE(game.IsShown("Sign Painter"));
  game.Tap("Judge");
  game.Tap("OpenWork");
  // The escape is a no-break space, so an ordinary space in the label would fail the comparison.
  EXPECT_EQ(game.TextOf("curJobDesc/texts/jobRate"), "$2,2k pro\u00a0Schicht");
}

// The fifth job, Mechanic, is still granted and sets the lock. Electrician is the sixth and is
// refused, so both the job and the selected row stay with Mechanic.
TEST(Work, EveryFifthChangeLocksTheNextForAnHour) {
  TestGame game;
  Master::NegateRequirements = true;
  for (const char* job : {"Dishwasher", "Dog Walker", "Barista", "Courier", "Mechanic", "Electrician"}) {
    game.Do("Master.ApplyForJob", job);
  }
  EXPECT_EQ(game.master().currentJob, "Mechanic");
  EXPECT_EQ(game.DialogTitle(), game.Text("JOB_PROG_GATE_POPUP_TITLE"));
  EXPECT_EQ(SelectedRows(game), std::vector<std::string>{"Mechanic"});

  // The hour passes while the game is paused, so the lock has to expire by the clock and not by
  // time played.
  game.Pause();
  game.Skip(3600);
  game.Resume();
  game.Do("Master.ApplyForJob", "Electrician");
  EXPECT_EQ(game.master().currentJob, "Electrician");
  EXPECT_FALSE(game.master().jobGate);
}

TEST(Work, TheSecondJobAsksForAReviewAndLaterUpgradesShowAnAd) {
  // The zeros remove the delays and the starting level that would otherwise hold back an ad,
  // leaving the job change itself to decide.
  TestGame game({.services = R"({"remote": {"interstitialTimer": "0", "rvInterstitialTimer": "0",
                                            "interstitialStartTimer": "0", "interstitialStartLevel": "0"}})"});
  game.Wait(1);
  Master::NegateRequirements = true;
  game.master().totalExp = 30;
  const auto take = [&game](const char* job) {
    // Clearing first ties the review to this change alone. An ad that appears is watched to its
    // end, so that it does not cover the next change.
    game.ClearEvents();
    game.Do("Master.ApplyForJob", job);
    game.Wait(0.1);
    const bool reviewed = !game.Events("review").empty();
    const bool advertised = game.IsShown("interstitialAd");
    if (advertised) WatchAd(game, 0.1);
    return std::pair(reviewed, advertised);
  };
  EXPECT_EQ(take("Dishwasher"), std::pair(false, false));
  EXPECT_EQ(Settings::GetInt("GOT_JOB_UPGRADE"), 1);
  EXPECT_EQ(take("Cashier"), std::pair(true, false));
  EXPECT_EQ(Settings::GetInt("GOT_SECOND_JOB_UPGRADE"), 1);
  EXPECT_EQ(game.Events("gameServices", "achievement").at(0).Get("name"), "EmployeeoftheMonth");
  EXPECT_EQ(take("Dog Walker"), std::pair(false, true));
  EXPECT_EQ(take("Cashier"), std::pair(false, false));
  EXPECT_TRUE(game.Events("gameServices", "achievement").empty()) << "a step down earns nothing";
  EXPECT_EQ(game.master().currentJob, "Cashier");
}

TEST(Work, ThePromotionAlertShowsUntilTheJobsAreLookedAt) {
  TestGame game({.settings = {{"showed_promote_tut_Cashier", 1}}});
  Take(game, "EntryJobs", "Dishwasher");
  // Two shifts short of it.
  game.master().totalExp = game.master().GetJob("Cashier")->data.expReq - 2;
  WorkAShift(game);
  EXPECT_FALSE(game.IsShown("nextJobAlert"));
  WorkAShift(game);
  EXPECT_TRUE(game.IsShown("nextJobAlert"));

  game.Tap("OpenJobSearch");
  game.Tap("OpenWork");
  EXPECT_FALSE(game.IsShown("nextJobAlert"));
  // Looking at the list moves the target on to the job after Cashier, even though Cashier was not
  // taken.
  EXPECT_EQ(game.master().nextJob, game.master().GetJobIndex("Dog Walker"));
}

TEST(Work, CrimeHasItsConsequences) {
  struct Case {
    float risk, outcome;
    double health, cash, crimeExp;
  };
  // The pay's draw is 1 throughout: 10 and three tenths.
  for (const Case& c : {Case{0.021f, 0, 10, 1000, 1}, Case{0.02f, 0.24f, 5, 1000, 1},
                        Case{0, 0.25f, 1, 1000, 1}, Case{0, 0.5f, 10, 500, 0}, Case{0, 1, 10, 1000, 1}}) {
    SCOPED_TRACE(testing::Message() << c.risk << " " << c.outcome);
    TestGame game;
    Take(game, "CriminalJobs", "Pickpocket");
    game.master().cash = 987;
    // The draws are used in this order: pay, risk, outcome. The first makes the pay 13, so 987
    // becomes a round 1000 before any loss.
    Random::Script({1, c.risk, c.outcome});
    game.master().CompleteWork();
    EXPECT_DOUBLE_EQ(game.master().hp.currentValue, c.health);
    EXPECT_DOUBLE_EQ(game.master().cash, c.cash);
    EXPECT_EQ(game.master().crimeExp, c.crimeExp);
    EXPECT_EQ(game.master().totalExp, 0);
    EXPECT_EQ(game.DialogTitle() == game.Text("POPUP_ARRESTED_TITLE"), c.crimeExp == 0);
  }
}

TEST(Work, ACriminalsPayShowsAsARangeThatOnlyTheCardBoosts) {
  TestGame game;
  Take(game, "CriminalJobs", "Pickpocket");
  const std::string unboosted = UIHandler::HourlyRateText("7", "13");
  EXPECT_EQ(game.TextOf("curJobDesc/texts/jobRate"), unboosted);

  // The boost multiplies both ends by one and a half, 7 to 10.5 and 13 to 19.5. The row in the job
  // list keeps the plain range.
  game.master().CashBoost();
  EXPECT_EQ(game.TextOf("curJobDesc/texts/jobRate"), UIHandler::HourlyRateText("10.5", "19.5"));
  EXPECT_EQ(game.ui().criminalJobDictionary.at("Pickpocket")->jobRate->text(), unboosted);

  game.master().boosting = false;
  game.ui().UpdateSpecificCriminalJob("Pickpocket");
  EXPECT_EQ(game.TextOf("curJobDesc/texts/jobRate"), UIHandler::HourlyRateText("7-13"));
}

TEST(Work, TheCardStaysJoblessAndNoRowSelectedAfterALifeReset) {
  TestGame game;
  Take(game, "CriminalJobs", "Pickpocket");
  game.Do("Master.ResetLife");
  // A multiplier recalculates the pay of the jobs, which must not put one back on the card. The
  // Dishwasher's 5 × 1.5 = 7.5 proves that it took effect.
  game.master().AddMultiplier(0.5);
  EXPECT_EQ(game.TextOf("curJobDesc/texts/jobName"), game.Text("JOBS_JOBLESS"));
  EXPECT_EQ(game.TextOf("curJobDesc/texts/jobRate"), UIHandler::HourlyRateText(0));
  EXPECT_TRUE(SelectedRows(game).empty());
  EXPECT_EQ(game.master().GetJob("Dishwasher")->hourlyRate, 7.5);
}

}  // namespace
