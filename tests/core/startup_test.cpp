/*
 * Starts whole games and checks their first moments: a start without logged errors, the report of
 * the experiment group, and a single Master. A debug game also shows that a cheat button keeps its
 * flag and label in step.
 */
#include <gmock/gmock.h>

#include "core/cheat_menu.h"
#include "support/test_game.h"

namespace {

using testing::IsEmpty;
using testing::SizeIs;

TEST(StartUp, RunsWithoutErrorsAndReportsTheExperimentGroup) {
  TestGame game({.services = R"({"remote": {"ab_experiment_group": "b"}})"});
  game.Wait(3);
  EXPECT_TRUE(*Master::Initialized);
  EXPECT_THAT(game.Log(LogType::Error), IsEmpty());
  const auto cohorts = game.Events("analytics", "ab_cohort");
  ASSERT_THAT(cohorts, SizeIs(1));
  EXPECT_EQ(cohorts.front().Get("ab_experiment_name"), "b");
}

TEST(StartUp, ASecondMasterRemovesItself) {
  TestGame game;
  const Handle<Master> first = Master::instance;
  const Handle<Node> second = Application::SceneRoot().AddChild("second");
  second->Add<Master>();
  game.Wait(0.1);
  // The handle turns false once its node is gone, which a plain pointer could not show.
  EXPECT_FALSE(second);
  EXPECT_EQ(Master::instance, first);
  EXPECT_THAT(game.Log(LogType::Error), IsEmpty());
}

TEST(Cheats, AButtonFlipsItsFlagAndItsLabel) {
  TestGame game({.debug = true});
  const Text& label = *Application::SceneRoot().GetInChildren<CheatMenu>(false)->noReqText;
  game.Do("CheatMenu.NoReqButton");
  EXPECT_TRUE(*Master::NegateRequirements);
  EXPECT_EQ(label.text(), "No Requirements: On");
  // The second press also puts the static flag back.
  game.Do("CheatMenu.NoReqButton");
  EXPECT_FALSE(*Master::NegateRequirements);
  EXPECT_EQ(label.text(), "No Requirements: Off");
}

}  // namespace
