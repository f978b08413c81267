// The shipped flows, played by someone who taps whatever can be tapped while the rest of the game interrupts.
#include <gmock/gmock.h>

#include <algorithm>
#include <random>
#include <set>

#include "progression/daily_rewards_system.h"
#include "progression/mission_system.h"
#include "progression/random_events_handler.h"
#include "support/habits.h"
#include "support/test_game.h"
#include "ui/tutorial/tutorial_controller.h"

namespace {

using testing::SizeIs;

// The count starts afresh in each call of TapUntilStep, so a flow may take 100 taps, or 50 seconds
// of play, to reach the next step asked for, not for its whole length.
constexpr int kPatience = 100;
constexpr double kSecondsBetweenTaps = 0.5;
constexpr double kDay = 86400;

struct Interruption {
  const char* what;
  void (*happen)(TestGame& game);
};

// Each entry acts on the game as it stands at that moment and must bear being repeated, since
// InterruptedFlow calls it at step after step of one game.
const std::vector<Interruption> kInterruptions = {
    {"a life event", [](TestGame&) { RandomEventsHandler::instance->GetCommonEvent()->Execute(); }},
    {"the refill offer", [](TestGame& game) { game.master().AddEnergy(-game.master().energy.currentValue); }},
    {"a death", [](TestGame& game) { game.master().SetHealth(0); }},
    {"no cash", [](TestGame& game) { game.master().AddCash(-game.master().cash); }},
    {"a pause",
     [](TestGame& game) {
       game.Pause();
       game.Skip(600);
       game.Resume();
     }},
    {"the next day",
     [](TestGame& game) {
       game.Pause();
       game.Skip(kDay);
       game.Resume();
     }},
    {"another screen", [](TestGame& game) { game.Do("UIHandler.OpenMenu", "Bank"); }},
    {"the consent prompt", [](TestGame& game) { game.Do("Master.PressPrivacyButton"); }},
    {"another flow", [](TestGame& game) { game.Do("TutorialController.StartFlow", "iap_store_piggy"); }},
};

// Makes at most one tap per call, on the first button in shuffled order that a finger could really
// reach.
void TapAnything(TestGame& game, std::mt19937& luck) {
  std::vector<Node*> buttons = game.runtime().ShownNodes();
  std::erase_if(buttons, [](const Node* node) { return node->Get<Button>() == nullptr; });
  std::ranges::shuffle(buttons, luck);
  for (const Node* button : buttons) {
    const Vec2 center = button->WorldBounds().Center();
    const Node* hit = game.runtime().HitTest(center);
    // The touch may land on a part of the button, such as its label, so the Buttons that own the
    // two nodes are compared. A button covered by something else has another owner at its centre,
    // or none, and is passed over.
    if (hit == nullptr || hit->GetInParents<Button>() != button->Get<Button>()) continue;
    game.player().Touch(center);
    break;
  }
  // Time has to pass even when nothing could be tapped, or a delayed step would use up the
  // patience without coming any nearer.
  game.Wait(kSecondsBetweenTaps);
}

// Stops when the flow reaches that step, or ends.
void TapUntilStep(TestGame& game, std::mt19937& luck, int step) {
  for (int taps = 0; TutorialController::InFlow; ++taps) {
    // Fetched again for each tap, because a tap or an interruption may have put another flow in
    // its place.
    const TutorialFlow& flow = *TutorialController::instance->currentFlow();
    // One tap may carry the flow over several steps, so a step already passed counts as reached.
    if (flow.currentIndex >= step) return;
    // A failed assertion leaves only this function. A caller that must stop too wraps the call in
    // ASSERT_NO_FATAL_FAILURE.
    ASSERT_LT(taps, kPatience) << "Stranded at " << flow.dialogues.at(flow.currentIndex).title;
    TapAnything(game, luck);
  }
}

void TapToTheEnd(TestGame& game) {
  std::mt19937 luck(1);
  // No flow has a step with this index, so only the end of the flow stops the tapping.
  TapUntilStep(game, luck, std::numeric_limits<int>::max());
}

TestGame Dishwasher(Settings::Values settings = {}) {
  TestGame game({.settings = std::move(settings)});
  game.Wait(3);
  game.Do("Master.ApplyForJob", "Dishwasher");
  game.Do("UIHandler.OpenMenu", "Work");
  return game;
}

TEST(TutorialFlows, ANewPlayerDoesEachThingOnce) {
  TestGame game({.freshInstall = true});
  game.Wait(2);
  game.Tap("consentAccept");
  game.Wait(2);
  game.Type("inputField", "Robin");
  game.Tap("centerButton");
  game.Tap("triButtonCenter");
  TapToTheEnd(game);

  const Master& master = game.master();
  EXPECT_EQ(master.characterName, "Robin");
  EXPECT_EQ(master.characterGender, Master::Gender::Woman);
  EXPECT_EQ(master.currentJob, "Dishwasher");
  for (const Orvia::Mission& mission : MissionSystem::instance->missions) {
    const bool taught =
        std::set<std::string>{"job_upgrade", "work", "buy", "eat", "sleep"}.contains(mission.action);
    // The tapping is random, yet each taught action must have counted exactly once: a second shift
    // or a second meal would give 2, and an action outside the lesson would give 1 instead of 0.
    EXPECT_EQ(mission.count, taught ? 1 : 0) << mission.label;
  }
  EXPECT_TRUE(MissionSystem::instance->missions.at(0).collected);
  EXPECT_TRUE(DailyRewardsSystem::GotReward());
  EXPECT_TRUE(game.CanTap("Work/Work"));
}

TEST(TutorialFlows, ThePromotionLeadsToTheCashiersJob) {
  // Zero leaves this tutorial still to come; a 1 would mark it as already shown.
  TestGame game = Dishwasher({{"showed_promote_tut_Cashier", 0}});
  game.Do("UIHandler.OpenMenu", "CriminalJobs");
  game.master().totalExp = 29;
  WorkAShift(game);
  ASSERT_TRUE(TutorialController::InFlow);
  TapToTheEnd(game);
  EXPECT_EQ(game.master().currentJob, "Cashier");
}

TEST(TutorialFlows, ThePiggyBankWaitsForADeathAndThenPaysForNothing) {
  TestGame game = Dishwasher({{"PIGGY_IAP_TUTORIAL", 0}});
  game.master().piggyBank = 200;
  game.master().SetHunger(0);
  // With hunger at 0 and health at 1 the shift ends in a death, whose dialog comes up before the
  // tutorial's own.
  game.master().SetHealth(1);
  WorkAShift(game);
  ASSERT_TRUE(TutorialController::InFlow);
  // The flow is already running here, but the dialog on show belongs to the death.
  EXPECT_NE(game.DialogTitle(), game.Text("TUTORIAL_PIGGY_TITLE"));

  ReadWhatOpened(game);
  game.Tap("rightButton");
  // The tutorial's step comes back on the frame after the death's dialog has gone.
  ReadWhatOpened(game);
  game.Tap("centerButton");
  EXPECT_EQ(game.TextOf("forcedCopy/price"), "Free");
  // Taken before the purchase, and from the game's own values, as the death may have changed them.
  // With 200 still in the piggy bank, the cash must grow by the full 200, with no price taken off.
  const double expected = game.master().cash + game.master().piggyBank;
  TapToTheEnd(game);
  EXPECT_NEAR(game.master().cash, expected, 0.01);
  EXPECT_THAT(game.Events("review"), SizeIs(1));
}

TEST(TutorialFlows, TheNextDaysCalendarWaitsForTheEndOfTheFlow) {
  TestGame game = Dishwasher();
  game.Do("TutorialController.StartFlow", "iap_store_piggy");
  game.Pause();
  game.Skip(kDay);
  game.Resume();
  EXPECT_FALSE(game.IsShown("dailyRewardsMenu"));
  TapToTheEnd(game);
  game.Wait(1);
  EXPECT_TRUE(game.IsShown("dailyRewardsMenu"));
}

TEST(TutorialFlows, ALateRemoteConfigurationRestartsTheIntroductionWithoutHarm) {
  for (const int step : {5, 11, 13, 15}) {
    SCOPED_TRACE(step);
    TestGame game({.freshInstall = true});
    std::mt19937 luck(1);
    // Brings the flow to a different depth in each round, so the restart meets a game in which
    // more or less has already been done.
    TapUntilStep(game, luck, step);
    game.master().HandleRemoteConfig();
    EXPECT_EQ(game.DialogTitle(), game.Text("TUTORIAL_NAME_TITLE"));
    TapToTheEnd(game);
    EXPECT_TRUE(game.CanTap("Work/Work"));
  }
}

class InterruptedFlow : public testing::TestWithParam<const char*> {};

// One game for each interruption, which strikes at every step of the flow in turn.
TEST_P(InterruptedFlow, StillReachesItsEnd) {
  for (const Interruption& interruption : kInterruptions) {
    // A fresh install begins the main flow by itself. The others need a player with a job and are
    // started by hand.
    const bool isMain = GetParam() == std::string(TutorialController::kMainFlow);
    TestGame game = isMain ? TestGame({.freshInstall = true}) : Dishwasher();
    if (!isMain) game.Do("TutorialController.StartFlow", GetParam());
    std::mt19937 luck(1);
    // Counted from the flow under test and not from the current one, which the interruption may
    // replace.
    const auto steps = std::ssize(TutorialController::instance->GetFlow(GetParam())->dialogues);
    // If the flow has already passed a step, TapUntilStep returns at once and the interruption
    // strikes again without a tap between, so it also meets itself.
    for (int step = 0; step < steps; ++step) {
      SCOPED_TRACE(std::string(interruption.what) + " at step " + std::to_string(step));
      ASSERT_NO_FATAL_FAILURE(TapUntilStep(game, luck, step));
      // The flow may end before its last index is asked for, and there is then nothing left to
      // interrupt.
      if (!TutorialController::InFlow) break;
      interruption.happen(game);
    }
    SCOPED_TRACE(interruption.what);
    ASSERT_NO_FATAL_FAILURE(TapToTheEnd(game));
    // The blocker and the forced copy lie over the game, so one left behind would keep the player
    // from the buttons beneath.
    EXPECT_FALSE(game.IsShown("tutBlocker"));
    EXPECT_FALSE(game.IsShown("forcedCopy"));
  }
}

// The parameter also serves as the test's name, so a flow added here may have only letters, digits
// and underscores in its name.
INSTANTIATE_TEST_SUITE_P(TutorialFlows, InterruptedFlow,
                         testing::Values("main", "job_promotion", "iap_store_piggy"),
                         [](const auto& flow) { return flow.param; });

}  // namespace
