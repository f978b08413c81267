// The tutorial's engine, on small flows of the tests' own.
#include "ui/tutorial/tutorial_controller.h"

#include <gmock/gmock.h>

#include "support/habits.h"
#include "ui/choose_box.h"

namespace {

using testing::ElementsAre;
using testing::SizeIs;

// A button in the tutorial's own JSON; its action moves the flow one step on.
constexpr const char* kNext = R"({"text": "CONFIRM_BUTTON", "action": ["TutorialController.MoveNext"]})";

// A step titled as the tab whose name its dialog shows.
std::string Step(const std::string& tab, const std::string& more = "") {
  // Step("Work") gets the title "Work", which the reports use, and the key TAB_WORK, whose text
  // the dialog shows. Further fields come in as raw JSON through `more`, without a leading comma.
  return R"({"title": ")" + tab + R"(", "titleLocKey": "TAB_)" + ToUpper(tab) +
         R"(", "message": "LOADING_MOTTO", "grayByItself": true)" + (more.empty() ? "" : ", " + more) + "}";
}

// A dialog with a single button shows it in the middle, so the tests tap "centerButton" although
// the field is called leftButton.
std::string ButtonStep(const std::string& tab, const std::string& more = "") {
  return Step(tab, std::string(R"("leftButton": )") + kNext + (more.empty() ? "" : ", " + more));
}

void Start(TestGame& game) { game.Do("TutorialController.StartFlow", "test"); }

TestGame GameInFlow(const std::vector<std::string>& steps, GameOptions options = {}) {
  std::string list;
  for (const std::string& step : steps) list += (list.empty() ? "" : ",") + step;
  // Replaces any content the caller put in the options; the other options are kept.
  options.content = {
      {"tutorial.json", R"({"tutorialFlows": [{"flowName": "test", "dialogues": [)" + list + "]}]}"}};
  TestGame game(std::move(options));
  game.Wait(3);
  Start(game);
  return game;
}

// Turns each event into one line, such as "2 Home 2s" for step 2, named Home, with a duration of
// 2, and adds " done" when the complete flag is set.
std::vector<std::string> StepReports(const TestGame& game) {
  std::vector<std::string> reports;
  for (const SentEvent& event : game.Events("analytics", "ftue_flow")) {
    reports.push_back(std::to_string(event.Get<int>("ftue_step")) + " " + event.Get("ftue_step_name") + " " +
                      std::to_string(event.Get<int>("ftue_duration")) + "s" +
                      (event.Get<bool>("ftue_complete_flag") ? " done" : ""));
  }
  return reports;
}

void ExpectNothingInTheWay(const TestGame& game) {
  EXPECT_FALSE(TutorialController::InFlow);
  EXPECT_EQ(game.DialogTitle(), "");
  // A button outside the dialog can be tapped only when no blocker or grey layer is left above it.
  EXPECT_TRUE(game.CanTap("OptionsButton"));
}

TEST(Tutorial, ReportsEachStepAndTheEnd) {
  TestGame game =
      GameInFlow({ButtonStep("Work"), ButtonStep("Home"), ButtonStep("Bank", R"("advanceDelay": 1)")});
  game.Wait(2.5);
  game.Tap("centerButton");
  game.Tap("centerButton");
  // The second tap has asked for Bank, but its delay of one second keeps Home on the screen.
  EXPECT_EQ(game.DialogTitle(), "Home");
  game.Wait(1.1);
  ReadWhatOpened(game);
  game.Tap("centerButton");

  ExpectNothingInTheWay(game);
  // Durations are whole seconds, so the wait of 2.5 is reported as 2. The tap that asks for the
  // delayed Bank reports Home a second time, with 0s, since the flow has not moved yet. Bank never
  // appears by name: the end comes as step 3, "unknown".
  EXPECT_THAT(StepReports(game), ElementsAre("1 Work 0s", "2 Home 2s", "2 Home 0s", "3 unknown 1s done"));
  EXPECT_THAT(game.Events("appAnalytics", "tutorial_end"), SizeIs(1));
  EXPECT_EQ(game.Events("analytics", "achievement_unlocked").at(0).Get("achievement_id"), "FirstSteps");
}

TEST(Tutorial, GoingBackFromTheFirstStepEndsTheFlow) {
  TestGame game = GameInFlow({ButtonStep("Work"), ButtonStep("Home")});
  game.Tap("centerButton");
  game.Do("TutorialController.MoveBack");
  EXPECT_EQ(game.DialogTitle(), "Work");
  game.Do("TutorialController.MoveBack");
  ExpectNothingInTheWay(game);
  // Leaving by the front is reported as step -1 without a known name, and it still carries the
  // complete flag.
  EXPECT_EQ(StepReports(game).back(), "-1 unknown 0s done");
}

// The dialog lays its buttons out from the left, so a step may not leave a gap before one.
TEST(Tutorial, AStepOpensItsDialogOnlyForButtonsWithoutAGap) {
  using Label = std::pair<const char*, const char*>;
  struct Case {
    bool left, right, farRight, opens;
    std::vector<Label> labels;
  };
  // The actions are empty because these buttons are only looked at and never tapped.
  const auto button = [](const char* field, const char* key) {
    return std::string(R"(")") + field + R"(": {"text": ")" + key + R"(", "action": []})";
  };
  // The fields fill from the left: left alone, left and right, or all three. Right without left,
  // or far right without right, is a gap, and the dialog stays shut. No button at all is no gap,
  // so that dialog opens. The number of buttons also decides which nodes hold the labels: the
  // centre one, the left and right pair, or the three triButton nodes.
  for (const Case& c :
       {Case{false, false, false, true, {}}, Case{true, false, false, true, {{"centerText", "Work"}}},
        Case{true, true, false, true, {{"leftText", "Work"}, {"rightText", "Home"}}},
        Case{
            true,
            true,
            true,
            true,
            {{"triButtonLeftText", "Work"}, {"triButtonCenterText", "Home"}, {"triButtonRightText", "Bank"}}},
        Case{false, true, false, false, {}}, Case{true, false, true, false, {}},
        Case{false, false, true, false, {}}}) {
    SCOPED_TRACE(std::to_string(c.left) + std::to_string(c.right) + std::to_string(c.farRight));
    std::string buttons;
    for (const auto& [present, field, key] : {std::tuple{c.left, "leftButton", "TAB_WORK"},
                                              {c.right, "rightButton", "TAB_HOME"},
                                              {c.farRight, "farRightButton", "TAB_BANK"}}) {
      if (present) buttons += std::string(buttons.empty() ? "" : ", ") + button(field, key);
    }
    TestGame game = GameInFlow({Step("Store", buttons)});
    // A step whose dialog was refused leaves the title empty.
    EXPECT_EQ(game.DialogTitle(), c.opens ? "Store" : "");
    for (const auto& [node, text] : c.labels) EXPECT_EQ(game.TextOf(node), text) << node;
  }
}

TEST(Tutorial, ADelayedStepDoesNothingOnceItIsOvertaken) {
  struct Case {
    Action meanwhile;
    const char* expectedTitle;
  };
  // In each case Home is waiting out its delay when the action comes. The old delay must then
  // count for nothing: after EndFlow it may not open a dialog, after StartFlow it may not push the
  // new run past Work, and after a second MoveNext the flow must advance once, to Home, and not
  // twice, to Bank.
  for (const Case& c :
       {Case{{"TutorialController.EndFlow"}, ""}, Case{{"TutorialController.StartFlow", "test"}, "Work"},
        Case{{"TutorialController.MoveNext"}, "Home"}}) {
    SCOPED_TRACE(c.meanwhile.name);
    TestGame game =
        GameInFlow({ButtonStep("Work"), ButtonStep("Home", R"("advanceDelay": 1)"), ButtonStep("Bank")});
    game.Tap("centerButton");
    game.Do(c.meanwhile.name, c.meanwhile.argument);
    // Long enough for the old delay and a new one to run out one after the other, so a late
    // advance would show.
    game.Wait(3);
    EXPECT_EQ(game.DialogTitle(), c.expectedTitle);
  }
}

TEST(Tutorial, AStepGivesWayToAnotherDialogAndComesBack) {
  TestGame game = GameInFlow(
      {Step("Work", R"("screenTapper": {"tapEvent": ["TutorialController.MoveNext"]})"), ButtonStep("Home")});
  // Opens over the running step, whose dialog has to make room for it.
  game.ui().Choice("OPTIONS_TITLE", "OPTIONS_SAVE", {game.ui().CloseButton()});
  ReadWhatOpened(game);
  game.Tap("centerButton");
  EXPECT_EQ(game.DialogTitle(), "Work");
  EXPECT_TRUE(game.IsShown("grayer"));
  // The step came back on the frame after the other dialog had gone.
  ReadWhatOpened(game);
  game.Tap("screenTapper");
  EXPECT_EQ(game.DialogTitle(), "Home");

  // Closing the step's own dialog from outside does not end the step, so its title is still there.
  game.Do("ChooseBox.Close");
  EXPECT_EQ(game.DialogTitle(), "Home");

  game.ui().Choice("OPTIONS_TITLE", "OPTIONS_SAVE", {game.ui().CloseButton()});
  // A flow started beneath an open dialog does not push it aside; its first step waits until that
  // dialog is closed.
  Start(game);
  EXPECT_EQ(game.DialogTitle(), "Options");
  ReadWhatOpened(game);
  game.Tap("centerButton");
  EXPECT_EQ(game.DialogTitle(), "Work");
}

TEST(Tutorial, AForcedCopyRunsItsOwnActionAndTheStepsAndFollowsItsTarget) {
  TestGame game =
      GameInFlow({Step("Work", R"("forceButton": {"forceTarget": "tabs/OpenBank", "destroyOnTap": true,
                                                "forceAction": ["TutorialController.MoveNext"]})"),
                  ButtonStep("Home")});
  // The real tab is covered while the step lasts, so the tap has to go to the copy.
  EXPECT_FALSE(game.CanTap("tabs/OpenBank"));
  // Moves the layout, and the target with it, after the copy was made. A copy placed only once
  // would stay behind.
  game.ui().safeAreaMain->SetOffsets({0, 300}, {0, 0});
  game.Wait(0.1);
  EXPECT_NEAR(game.Find("forcedCopy").WorldBounds().min.y, game.Find("tabs/OpenBank").WorldBounds().min.y,
              0.1);

  // One tap does two things: the copied button's own action opens the Bank menu, and the step's
  // forceAction moves the flow to Home.
  game.Tap("forcedCopy");
  EXPECT_TRUE(game.ui().OpenMenusContainsMenu("Bank"));
  EXPECT_EQ(game.DialogTitle(), "Home");
  EXPECT_FALSE(game.IsShown("forcedCopy"));
}

TEST(Tutorial, AStepWhoseRowIsMissingIsPassedOver) {
  // The player owns no Lobster, so there is no row to point at. Waiting for it would strand the
  // player, so the flow goes on to the next step.
  TestGame game = GameInFlow({Step("Work", R"("instanceForce": {"targetType": "SpecificOwnedItem",
                                                "forceTargetName": "Lobster", "tappingHand": true})"),
                              ButtonStep("Home")});
  game.Wait(0.1);
  EXPECT_EQ(game.DialogTitle(), "Home");
  EXPECT_FALSE(game.IsShown("tappingHand"));
}

TEST(Tutorial, TheBarSweepDipsTheCopyAndLeavesTheRealBar) {
  // The bar's name follows the action's name after a space, as its argument.
  TestGame game = GameInFlow({ButtonStep("Work", R"("grayEverythingBut": "statBars",
                                                    "autoTriggerActions": ["TutorialController.StartBarSweep hpFill"])")});
  // The search starts inside grayCopy, because the real bar has a node of the same name.
  const Image& copy = game.Find("grayCopy").Find("hpFill")->Require<Image>();
  game.Wait(0.5);
  // After half a second the copy stands at half, and by 1.1 seconds it is full again. The real bar
  // must stay at 1 throughout, as it shows the player's true health. The tolerance takes up the
  // length of a frame.
  EXPECT_NEAR(copy.fill(), 0.5, 0.05);
  EXPECT_EQ(game.ui().hpFill->fill(), 1);
  game.Wait(0.6);
  EXPECT_NEAR(copy.fill(), 1, 0.05);
}

}  // namespace
