/*
 * Checks random events from the clock that draws them to the outcome that pays or takes something.
 * RandomEventsHandler picks an event from its pools and opens it as a dialog, the player's answer
 * runs an EventOutcome, and the outcome changes the player and shows a result sentence. Chance is
 * kept out of the results by certain odds, by scripted random numbers or by the number passed to
 * Execute, which places an amount within its range. The later tests skip the handler and run
 * outcomes directly, in English and German.
 */
#include <gmock/gmock.h>

#include "progression/random_events_handler.h"
#include "support/habits.h"
#include "support/test_game.h"
#include "ui/list_entries.h"

namespace {

using Orvia::EventOutcome;
using Orvia::RandomEvent;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using Reward = EventOutcome::RewardType;
using Impact = EventOutcome::ImpactType;

RandomEventsHandler& Handler() { return *RandomEventsHandler::instance; }

// The sign of the amount chooses between gain and loss, and only its size is stored: -40 becomes a
// negative outcome of 40. Zero counts as a gain.
EventOutcome Outcome(Reward type, float amount, std::string subject = {}) {
  EventOutcome outcome;
  outcome.buttonText = "CONFIRM_BUTTON";
  outcome.message = "RANDOM_EVENT_SURVEY_OUT_1_MSG";
  outcome.rewardType = type;
  outcome.impactType = amount < 0 ? Impact::Negative : Impact::Positive;
  outcome.rewardAmount = std::abs(amount);
  outcome.roundRewardAmount = true;
  outcome.specificRewardName = std::move(subject);
  return outcome;
}

bool IsIn(const RandomEventsHandler::Pool& pool, const RandomEvent* event) {
  // Compares addresses, not contents, because the handler returns a pointer to the event inside
  // its pool. A copy of an event would not be found.
  return std::ranges::any_of(pool, [event](const RandomEvent& member) { return &member == event; });
}

TEST(RandomEvents, TheClockSkipsATickThatFindsADialogOpen) {
  TestGame game;
  // A chance of 1 makes each tick open an event, unless something holds it back.
  Handler().percentChancePerMinuteCommon = 1;
  game.ui().Choice("OPTIONS_TITLE", "OPTIONS_SAVE", {game.ui().CloseButton()});
  game.Wait(61);
  EXPECT_EQ(game.DialogTitle(), "Options");
  game.Tap("centerButton");
  // The first tick, at 60 seconds, found the options open. The game is now at about 118 seconds,
  // and the skipped event has not been made up for. The next 3 seconds pass the second tick at
  // 120.
  game.Wait(57);
  EXPECT_EQ(game.DialogTitle(), "");
  game.Wait(3);
  EXPECT_NE(game.DialogTitle(), "");

  game.Tap("leftButton");
  const SentEvent answer = game.Events("analytics", "random_event").at(0);
  EXPECT_EQ(answer.Get<int>("random_event_choice_num"), 1);
  // The reported count already includes the event being answered.
  EXPECT_EQ(answer.Get<int>("random_event_cnt"), game.master().randomEventsCompleted);
}

// The clock opens an event while the player may be tapping the screen under it.
TEST(RandomEvents, AQuickTapLeavesANewEventOpenAndADeliberateOneAnswersIt) {
  TestGame game;
  RandomEvent event;
  event.label = "survey";
  event.title = "RANDOM_EVENT_SURVEY_TITLE";
  event.message = "RANDOM_EVENT_SURVEY_TITLE";
  event.possibleOutcomes = {Outcome(Reward::Cash, 5), Outcome(Reward::Cash, 5)};
  Handler().commonRandomEvents = {event};
  // Empties the other pools a common draw could use, so the event above is the only one that can
  // come up.
  for (auto* pool : {&Handler().workRandomEvents, &Handler().schoolRandomEvents, &Handler().stockRandomEvents,
                     &Handler().homeRandomEvents})
    pool->clear();
  Handler().percentChancePerMinuteCommon = 1;
  // The helper can fail fatally, which by itself would only leave the helper. The macro ends the
  // test too.
  ASSERT_NO_FATAL_FAILURE(WaitUntilShown(game, "chooseBox", 61));
  ASSERT_EQ(game.DialogTitle(), game.Text(event.title));

  constexpr double kQuickTapSeconds = 0.167;
  game.Wait(kQuickTapSeconds);
  EXPECT_FALSE(game.CanTap("leftButton"));
  // Touches the spot itself, as a player would who was aiming at the screen below, and the dialog
  // must swallow it.
  game.player().Touch(game.Find("leftButton").WorldBounds().Center());
  EXPECT_EQ(game.DialogTitle(), game.Text(event.title));
  EXPECT_TRUE(game.Events("analytics", "random_event").empty());
  EXPECT_EQ(game.master().randomEventsCompleted, 0);

  ReadWhatOpened(game);
  game.Tap("leftButton");
  EXPECT_EQ(game.master().randomEventsCompleted, 1);
  // The result took the event's place in answer to the tap, so it takes the next one at once.
  EXPECT_EQ(game.DialogTitle(), game.Text("RANDOM_EVENT_OUT_TITLE"));
  game.Tap("centerButton");
  EXPECT_EQ(game.DialogTitle(), "");
}

TEST(RandomEvents, TheDrawPicksTheTierAndPrefersTheOpenScreen) {
  TestGame game;
  game.Wait(3);
  Handler().minutesPerTick = 2;
  Handler().percentChancePerMinuteRare = 0.02f;
  Handler().percentChancePerMinuteCommon = 0.2f;
  // With 2 minutes to a tick, the rare limit is 2 × 0.02 = 0.04 and the common one 2 × 0.2 = 0.4.
  // So 0.04 is still rare, 0.05 is common and 0.41 draws nothing, which also shows that the common
  // chance is not added on top of the rare one.
  for (const float luck : {0.04f, 0.05f, 0.41f}) {
    Random::Script({luck});
    Handler().TriggerRandomEvent();
  }
  const auto draws = game.Events("appAnalytics", "random_event");
  ASSERT_THAT(draws, testing::SizeIs(2));
  EXPECT_EQ(draws[0].Get("tier"), "rare");
  EXPECT_EQ(draws[1].Get("tier"), "common");

  // The scripted numbers steer the first draw to the pool of the open home screen and the second
  // to the general one.
  Random::Script({0.4f, 0.39f, 0.9f, 0.9f});
  EXPECT_TRUE(IsIn(Handler().homeRandomEvents, Handler().GetCommonEvent()));
  EXPECT_TRUE(IsIn(Handler().commonRandomEvents, Handler().GetCommonEvent()));
  EXPECT_TRUE(IsIn(Handler().rareHomeRandomEvents, Handler().GetRareEvent()));
  // With no events left for the screen, the draw must fall back to the general pool instead of
  // failing.
  Handler().homeRandomEvents.clear();
  EXPECT_TRUE(IsIn(Handler().commonRandomEvents, Handler().GetCommonEvent()));
}

TEST(RandomEvents, AnEventWithOneOutcomeCanBeWavedAway) {
  TestGame game;
  RandomEvent event;
  event.title = event.message = "RANDOM_EVENT_SURVEY_TITLE";
  event.possibleOutcomes = {Outcome(Reward::Cash, 5)};
  event.Execute();
  ReadWhatOpened(game);
  // Waving the event away is not an answer, so it does not count as completed, and the shade
  // behind the dialog must go as well.
  game.Tap("rightButton");
  EXPECT_EQ(game.master().randomEventsCompleted, 0);
  EXPECT_FALSE(game.IsShown("grayer"));
}

TEST(EventOutcome, ALossIsPlacedInItsRangeAndRoundedToEven) {
  TestGame game;
  EventOutcome outcome = Outcome(Reward::Cash, -10);
  outcome.rewardAmountMax = 20;
  outcome.randomizeRewardAmount = true;
  outcome.karmaImpact = -3;
  // A quarter of the way from 10 to 20 is 12.5, which rounds to the even 12. Rounding halves up
  // would take 13.
  outcome.Execute(0.25f);
  EXPECT_EQ(game.master().cash, 20 - 12);
  EXPECT_EQ(game.master().karma, -3);
  EXPECT_THAT(game.TextOf("mainMessageText"), EndsWith("\n\nYou lost $12 in cash... Your karma fell by 3."));
}

TEST(EventOutcome, NamesAreTranslatedInsideTheSentence) {
  TestGame game({.locale = "de-DE"});
  // The subject goes in under its English name and must come out translated. The last argument
  // chooses the wording of an offer, as in the lobster's sentence, and a negative amount the
  // wording of a loss.
  EXPECT_EQ(Outcome(Reward::SkillPoints, 2).GetResultMessage(2, "Stamina", false),
            "Du erhältst 2 Punkte Ausdauer!");
  EXPECT_EQ(Outcome(Reward::StatusChange, -2).GetResultMessage(-2, "Energy", false),
            "Du verlierst 2 Energie...");
  EXPECT_EQ(Outcome(Reward::Item, 2).GetResultMessage(2, "Lobster", true), "Dafür erhältst du 2 × Hummer!");
  EXPECT_EQ(Outcome(Reward::FreeStock, 3).GetResultMessage(3, "ORV", false), "Du erhältst 3 Aktien von ORV!");
}

TEST(EventOutcome, ItsSentencesStandOneSpaceApart) {
  struct Case {
    const char* locale;
    Reward type;
    float amount;
    int karma;
    bool offered;
    const char* ending;
  };
  // These are the places where a gap could double or vanish: a karma sentence that follows or is
  // left out, and shares without a name. An offer speaks of what the player will gain, a plain
  // outcome of what was gained.
  const Case cases[] = {
      {"en-US", Reward::Cash, 5, 1, true, "\n\nYou will gain $5 in cash! Your karma rose by 1."},
      {"de-DE", Reward::Cash, 5, -1, true, "\n\nDafür erhältst du $5 in bar! Dein Karma sinkt um 1."},
      {"en-US", Reward::Cash, 5, 0, false, "\n\nYou gained $5 in cash!"},
      {"en-US", Reward::FreeStock, 0, 0, false, "\n\nYou gained 0 shares!"},
      {"de-DE", Reward::FreeStock, 0, 2, false, "\n\nDu erhältst 0 Aktien! Dein Karma steigt um 2."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.locale << " " << c.amount << " karma " << c.karma);
    TestGame game({.locale = c.locale});
    EventOutcome outcome = Outcome(c.type, c.amount);
    outcome.karmaImpact = c.karma;
    outcome.rewardedVideoToClaim = c.offered;
    outcome.Execute(0);
    EXPECT_THAT(game.TextOf("mainMessageText"), EndsWith(c.ending));
  }
}

TEST(EventOutcome, AnOfferChangesNothingUntilItsAdIsWatched) {
  TestGame game;
  game.Wait(3);
  EventOutcome outcome = Outcome(Reward::Cash, 50);
  outcome.rewardedVideoToClaim = true;
  outcome.karmaImpact = 2;
  outcome.Execute(0);
  ReadWhatOpened(game);
  // Declines the offer. Neither cash nor karma may move, and the count of 1 at the end shows that
  // a declined offer is not counted either.
  game.Tap("rightButton");
  EXPECT_EQ(game.master().cash, 20);
  EXPECT_EQ(game.master().karma, 0);

  outcome.Execute(0);
  ReadWhatOpened(game);
  game.Tap("leftButton");
  WatchAd(game);
  // The 20 the game starts with and the 50 offered.
  EXPECT_EQ(game.master().cash, 70);
  EXPECT_EQ(game.master().karma, 2);
  EXPECT_EQ(game.master().randomEventsCompleted, 1);
}

TEST(EventOutcome, ExperienceGoesToTheTotalOfTheJobsKindAndStopsAtZero) {
  TestGame game;
  Master& master = game.master();
  // Without a job there is nothing to add experience to, and the message has to say so.
  Outcome(Reward::CurrentJobExp, 3).Execute(0);
  EXPECT_THAT(game.TextOf("mainMessageText"), HasSubstr(game.Text("RANDOM_EVENT_NO_JOB")));

  // Lets a new player into a criminal job without its requirements.
  Master::NegateRequirements = true;
  const std::string crime = master.criminalJobs.at(0)->label;
  master.ApplyForJob(crime);
  Outcome(Reward::CurrentJobExp, 7).Execute(0);
  EXPECT_EQ(master.crimeExp, 7);
  EXPECT_EQ(master.totalExp, 0);
  EXPECT_THAT(game.ui().criminalJobDictionary.at(crime)->jobExp->text(), HasSubstr("7"));
  EXPECT_THAT(game.ui().curJobDesc->jobExp->text(), HasSubstr("7 here, 7"));

  master.ApplyForJob("Dishwasher");
  Outcome(Reward::CurrentJobExp, 5).Execute(0);
  EXPECT_EQ(master.totalExp, 5);
  // Takes far more than there is. The total and the job's own experience both stop at 0, and the 7
  // from the criminal job are left alone.
  Outcome(Reward::CurrentJobExp, -500).Execute(0);
  EXPECT_EQ(master.totalExp, 0);
  EXPECT_EQ(master.GetJob("Dishwasher")->experience, 0);
  EXPECT_EQ(master.crimeExp, 7);
}

TEST(EventOutcome, OnlyWhatFitsInTheFridgeIsCalledAGain) {
  TestGame game;
  // Leaves exactly one free slot, so of three pizzas one fits and the message must name that one.
  // The next three find no room at all.
  game.master().GiveItem("Instant Ramen", game.master().GetFridgeSlots() - 1);
  Outcome(Reward::Item, 3, "Pizza").Execute(0);
  EXPECT_THAT(game.TextOf("mainMessageText"), HasSubstr("You gained 1 × Pizza!"));
  Outcome(Reward::Item, 3, "Pizza").Execute(0);
  EXPECT_THAT(game.TextOf("mainMessageText"), HasSubstr(game.Text("RANDOM_EVENT_NO_ROOM")));
}

TEST(EventOutcome, ADebtBuysNothingSurvivesARestartAndCanBeWorkedOff) {
  TestGame game;
  // Takes the cash from 20 to -20.
  Outcome(Reward::Cash, -40).Execute(0);
  game.Restart();
  Master& master = game.master();
  // Tries the purchase under three settings of the store's multiplier, as a debt must not buy food
  // under one of them either.
  for (int amounts = 0; amounts < 3; ++amounts) {
    master.BuyItem("Instant Ramen");
    master.CycleStoreMult();
  }
  EXPECT_EQ(master.GetAmountOfItemTypeOwned("Food"), 0);

  // An arrest, whose fine is half of the cash.
  Random::Script({0, 0.9f});
  master.CrimeConsequenceCheck(*master.criminalJobs.at(0));
  EXPECT_EQ(game.DialogTitle(), game.Text("POPUP_ARRESTED_TITLE"));
  // Half of -20 is -10, and taking that away as a fine would leave the player richer at -10. A
  // debt must therefore stay as it is.
  EXPECT_EQ(master.cash, -20);

  ReadWhatOpened(game);
  game.Tap("centerButton");
  master.ApplyForJob("Dishwasher");
  // Five shifts have to earn back the debt and the price of the noodles. The wait lets a shift end
  // before the next one begins.
  for (int shift = 0; shift < 5; ++shift) {
    game.Do("Master.Work");
    game.Wait(1.2);
  }
  master.BuyItem("Instant Ramen");
  EXPECT_EQ(master.GetAmountOfItemTypeOwned("Food"), 1);
}

TEST(EventOutcome, AFatalOneLeavesTheDeathDialogStanding) {
  TestGame game;
  Outcome(Reward::StatusChange, -100, "Health").Execute(0);
  EXPECT_EQ(game.master().deathCount, 1);
  // The result dialog normally opens after an outcome, and here it must not replace the one about
  // the death.
  EXPECT_THAT(game.DialogTitle(), Not(testing::AnyOf("", game.Text("RANDOM_EVENT_OUT_TITLE"))));
}

TEST(EventOutcome, EveryShippedOneRunsAndTellsItsResult) {
  for (const char* locale : {"en-US", "de-DE"}) {
    TestGame game({.locale = locale});
    // Gives outcomes that pay job experience a job to pay it to.
    game.master().ApplyForJob("Dishwasher");
    RandomEventsHandler& all = Handler();
    for (auto* pool :
         {&all.commonRandomEvents, &all.rareRandomEvents, &all.workRandomEvents, &all.rareWorkRandomEvents,
          &all.schoolRandomEvents, &all.rareSchoolRandomEvents, &all.stockRandomEvents,
          &all.rareStockRandomEvents, &all.homeRandomEvents, &all.rareHomeRandomEvents}) {
      EXPECT_FALSE(pool->empty());
      for (RandomEvent& event : *pool) {
        for (EventOutcome& outcome : event.possibleOutcomes) {
          SCOPED_TRACE(event.label + ": " + outcome.buttonName);
          // Looks for the traces of a sentence put together badly: a doubled space, a space before
          // the exclamation mark, a placeholder left unfilled or an error tag. The sentence must
          // also end with a closing mark.
          const auto expectASentence = [&game] {
            EXPECT_EQ(game.DialogTitle(), game.Text("RANDOM_EVENT_OUT_TITLE"));
            EXPECT_THAT(
                game.TextOf("mainMessageText"),
                Not(testing::AnyOf(HasSubstr("  "), HasSubstr(" !"), HasSubstr("{"), HasSubstr("<err"))));
            EXPECT_THAT(game.TextOf("mainMessageText"), testing::ContainsRegex("(\\.|!|…)$"));
          };
          outcome.Execute(0.5f);
          // An offer shows one sentence before its ad and another after the claim. The claim is
          // called directly, without playing the ad, and both sentences are checked.
          if (outcome.rewardedVideoToClaim) {
            expectASentence();
            outcome.ClaimReward();
          }
          expectASentence();
          // Closes the result before the next outcome runs, so that each one is judged by its own
          // dialog.
          ReadWhatOpened(game);
          game.Tap("centerButton");
        }
      }
    }
  }
}

}  // namespace
