// The dialog, the toast, the menu stack and the options.
#include <gtest/gtest.h>

#include "support/habits.h"
#include "ui/choose_box.h"
#include "ui/vibration_handler.h"

namespace {

// Fills the first dialog with every extra it can leave behind: a blocker, an icon, a warning, a
// title and the purchase style. The second is opened over it without closing it first, and asks
// for none of them.
TEST(Dialog, ANewOneKeepsNothingOfTheOneThatItReplaces) {
  TestGame game;
  UIHandler& ui = game.ui();
  ChooseBox& box = *ui.chooseBox;
  std::string taps;
  ui.Choice("Offer", "Buy", {{"Yes", [&] { taps += "old"; }}, ui.CloseButton()},
            {.showBlocker = true, .iconSprite = box.gemsSprite, .warningText = "No ads"});
  box.StyleAsPurchase();
  ReadWhatOpened(game);
  EXPECT_TRUE(game.CanTap("box/close"));
  EXPECT_FALSE(game.CanTap("OpenBank"));

  ui.Choice("", "POPUP_CLOSE_BUTTON", {{"Left", [&] { taps += "new"; }}, ui.CloseButton()});
  // The message was given as a translation key and is shown translated.
  EXPECT_EQ(game.TextOf("mainMessageText"), "Close");
  for (const char* gone : {"box/close", "iconObject", "warningObject", "box/titleText"})
    EXPECT_FALSE(game.IsShown(gone)) << gone;
  EXPECT_EQ(box.leftImageButton->sprite(), box.regButtonSprite);
  EXPECT_EQ(box.midBGImage->sprite(), box.grayFrameDarkSprite);
  // Tappable at once, because the second dialog asked for no blocker.
  EXPECT_TRUE(game.CanTap("OpenBank"));

  // The test opened this dialog, not a tap, so its buttons need the reading time as well.
  ReadWhatOpened(game);
  game.Tap("leftButton");
  // Had the first dialog's callback survived, this would hold "old" as well.
  EXPECT_EQ(taps, "new");
  EXPECT_TRUE(box.IsOpen()) << "only an action closes it";
  game.Tap("rightButton");
  EXPECT_FALSE(box.IsOpen());
}

TEST(Dialog, WhatOpensByItselfAnswersOnlyOnceItHasStood) {
  // Each case opens something without a tap, names the control to press, and tells from the game
  // whether the press took effect. The lambdas capture nothing, so they convert to plain function
  // pointers.
  struct Case {
    const char* what;
    void (*open)(TestGame&);
    const char* control;
    bool (*answered)(TestGame&);
  };
  const Case cases[] = {
      {"the timed offer",
       [](TestGame& game) {
         Master::TotalSeconds = 600;
         // Runs frames for up to 31 seconds and stops at the first one that shows the offer, so
         // the offer is still new when it is touched.
         WaitUntilShown(game, "chooseBox", 31);
       },
       "leftButton", [](TestGame& game) { return game.IsShown("storeSheet"); }},
      {"earnings for time away, at the launch",
       [](TestGame& game) {
         game.master().bankBalance = 100'000;
         // The balance is set first, so that the hour away has something to earn on when the game
         // launches again.
         game.Restart(3600);
       },
       "rightButton", [](TestGame& game) { return !game.IsShown("chooseBox"); }},
      {"the review prompt, when the store answers",
       [](TestGame& game) {
         game.master().ShowReviewPrompt();
         WaitUntilShown(game, "star4", 1);
       },
       "star4", [](TestGame& game) { return !game.Events("review", "rate").empty(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new game for each case, so no earlier dialog or event can pass for an answer.
    TestGame game;
    // A failed ASSERT in WaitUntilShown returns only from that helper; this wrapper ends the test
    // as well.
    ASSERT_NO_FATAL_FAILURE(c.open(game));
    EXPECT_FALSE(game.CanTap(c.control));
    // Touch presses a point on the screen. Tap would throw here, as the control cannot be tapped
    // yet, and the aim is to see that an early press changes nothing.
    game.player().Touch(game.Find(c.control).WorldBounds().Center());
    EXPECT_FALSE(c.answered(game));
    ReadWhatOpened(game);
    game.Tap(c.control);
    EXPECT_TRUE(c.answered(game));
  }
}

// A service's quick answer to the player's tap is the player's answer; the store's review prompt is not.
TEST(Dialog, WhatAServiceOpensInAnswerToATapTakesTapsAtOnceButNotTheReviewPrompt) {
  TestGame game;
  game.Do("UIHandler.OpenMenu", "Avatars");
  game.Tap("graduate");
  WaitUntilShown(game, "unlockAchievementSubMenu", 1);
  // No reading time passes first: the tap on the avatar led to this menu, so it counts as the
  // player's own.
  EXPECT_TRUE(game.CanTap("unlockAchievementSubMenu/card/close"));

  game.Tap("unlockAchievementSubMenu/card/close");
  // Opens the prompt as though the player had acted, and it must still make the player wait.
  game.runtime().ActAsPlayer([&game] { game.master().ShowReviewPrompt(); });
  WaitUntilShown(game, "star4", 1);
  EXPECT_FALSE(game.CanTap("star4"));
}

// A timer opens it over a screen that the player is tapping.
TEST(Dialog, AnEarlyTapOnOneThatOpenedByItselfReachesNothingBehindIt) {
  TestGame game;
  UIHandler& ui = game.ui();
  int behind = 0;
  // Fills the safe area with a button that counts each touch getting through to it.
  ui.safeAreaMain->AddChild("behind", Fill()).Add<Button>().onClick.Subscribe([&behind] { ++behind; });
  // Fires during the wait of 0.2 seconds, so the dialog has stood for only about 0.1 when it is
  // touched.
  ui.master->Invoke("surprise", 0.1f, [&ui] { ui.Choice("", "OPTIONS_SAVE", {ui.CloseButton()}); });
  game.Wait(0.2);
  game.player().Touch(game.Find("centerButton").WorldBounds().Center());
  // The early touch is swallowed: it neither presses the dialog's button nor falls through to the
  // one behind.
  EXPECT_EQ(behind, 0);
  EXPECT_TRUE(ui.chooseBox->IsOpen());

  // Without a blocker the rest of the screen is still the player's.
  game.player().Touch({20, kCanvasSize.y / 2});
  EXPECT_EQ(behind, 1);
  ReadWhatOpened(game);
  game.Tap("centerButton");
  EXPECT_FALSE(ui.chooseBox->IsOpen());
  // Still 1: the tap that closed the dialog did not count behind it as well.
  EXPECT_EQ(behind, 1);
}

TEST(Dialog, LaysTheMessageOutByItsFormTitleAndWarning) {
  TestGame game;
  UIHandler& ui = game.ui();
  ChooseBox& box = *ui.chooseBox;
  enum Form { Buttons, NoButtons, Input };
  struct Case {
    Form form;
    const char* title;
    const char* warning;
    // Names the node whose offsets the message must take over. It is a pointer to member, so the
    // table can pick a layout and box.* resolves it.
    Handle<Node> ChooseBox::*layout;
  };
  // A warning changes the layout only in the last two forms, and only with a title. Input with
  // "Name" and "No ads" takes the warning layout, but without the title it keeps the input layout.
  const Case cases[] = {
      {Buttons, "", "No ads", &ChooseBox::messageRectNoTitleAndButtons},
      {Buttons, "Offer", "", &ChooseBox::messageRectTitleAndButtons},
      {NoButtons, "", "No ads", &ChooseBox::messageRectNoTitleNoButtons},
      {NoButtons, "Offer", "No ads", &ChooseBox::messgaeRectTitleAndButtonsAndWarning},
      {Input, "", "No ads", &ChooseBox::messgaeRectTitleAndButtonsAndInput},
      {Input, "Name", "", &ChooseBox::messgaeRectTitleAndButtonsAndInput},
      {Input, "Name", "No ads", &ChooseBox::messgaeRectTitleAndButtonsAndWarning},
  };
  // All cases share one game, so each dialog replaces the one before and must also undo its
  // layout.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.form << " '" << c.title << "' '" << c.warning << "'");
    const DialogOptions options{.warningText = c.warning};
    switch (c.form) {
      case Buttons:
        ui.Choice(c.title, "Buy", {ui.CloseButton(), ui.CloseButton()}, options);
        break;
      case NoButtons:
        ui.ChoiceNoButtons(c.title, "Wait", options);
        break;
      case Input:
        ui.ChoiceWithInput(c.title, "Type", ui.CloseButton(), options);
        EXPECT_TRUE(game.IsShown("box/titleText")) << "the input form always has its title bar";
        break;
    }
    const Placement& message = box.messageTextRT->placement();
    const Placement& expected = (box.*c.layout)->placement();
    EXPECT_EQ(message.offsetMin, expected.offsetMin);
    EXPECT_EQ(message.offsetMax, expected.offsetMax);
  }
}

TEST(Toast, StaysByItsLinesAndASecondOneStartsAfresh) {
  TestGame game;
  game.ui().Message("first", 1);
  game.Wait(1);
  // The one-line toast is already fading after a second, so the next message arrives in the middle
  // of a fade.
  EXPECT_LT(game.ui().messageCG->alpha(), 0.6f);

  game.ui().Message("second", 3);
  EXPECT_EQ(game.ui().messageBox->Size().y, 325);
  EXPECT_EQ(game.ui().messageBox->AnchoredPosition().y, -455);
  game.Wait(1.4);
  // After 1.4 seconds the three-line toast is still opaque. A fade left over from the first would
  // have lowered it by now.
  EXPECT_EQ(game.ui().messageCG->alpha(), 1);
  // Makes 2.7 seconds in all, by which time even three lines are gone.
  game.Wait(1.3);
  EXPECT_EQ(game.Toast(), "");
}

TEST(Menus, OneOfASlotIsOpenAndTheShopReportsWhereThePlayerCameFrom) {
  TestGame game;
  game.Wait(3);
  game.Tap("OpenWork");
  game.Tap("OpenCashShop");
  // Opening the shop closed the work menu, which is nevertheless reported below as the place the
  // player came from.
  EXPECT_FALSE(game.ui().OpenMenusContainsMenu("work"));
  EXPECT_TRUE(game.ui().cashShopOpen);
  // The shop is open already, yet this tap reports a second view, now with no known place before
  // it.
  game.Tap("OpenCashShop");
  const std::vector<SentEvent> views = game.Events("analytics", "store_view");
  ASSERT_EQ(views.size(), 2);
  EXPECT_EQ(views[0].Get("store_prior_location"), "work");
  EXPECT_EQ(views[1].Get("store_prior_location"), "unknown");

  game.Tap("OpenStats");
  EXPECT_FALSE(game.ui().cashShopOpen);
  EXPECT_TRUE(game.ui().statsPanelOpen);
}

TEST(Menus, TheBankIsMarkedAfterTimeAwayUntilItIsOpened) {
  TestGame game;
  // Raised by hand, which spares the test a real absence.
  game.master().OnOfflineEarned.Raise();
  // Opening another menu must leave the badge alone; only the bank clears it.
  game.Tap("OpenWork");
  EXPECT_TRUE(game.IsShown("bankBadge"));
  game.Tap("OpenBank");
  EXPECT_FALSE(game.IsShown("bankBadge"));
}

TEST(Options, HapticsStayOffAcrossARestart) {
  TestGame game;
  game.Tap("upper/OptionsButton");
  game.Tap("PressToggleVibeButton");
  // The host and its stored settings outlive the launch, so this shows that the choice was saved.
  game.Restart();
  // Events gather across launches, so any haptics from before must go, or the check below would
  // count them.
  game.ClearEvents();
  VibrationHandler::TriggerHaptic(HapticKind::Success);
  EXPECT_TRUE(game.Events("haptics").empty());
  game.Tap("upper/OptionsButton");
  EXPECT_EQ(game.TextOf("vibeToggleText"), game.Text("SETTINGS_HAPTICS_OFF"));
}

TEST(Options, OnlyADebugBuildHasCheats) {
  for (const bool debug : {false, true}) {
    // The build kind is fixed when the game is made, so each value needs a game of its own.
    TestGame game({.debug = debug});
    game.Tap("upper/OptionsButton");
    // An ASSERT, because without the button the tap on it further down would throw.
    ASSERT_EQ(game.CanTap("OpenCheats"), debug);
    if (!debug) continue;
    game.Tap("OpenCheats");
    game.Tap("EverythingFreeButton");
    EXPECT_EQ(game.TextOf("everythingFreeText"), "Everything Free: On");
  }
}

TEST(Scene, EveryAuthoredActionIsInTheTable) {
  // A debug build, so that the scene is checked as the one that has the cheats.
  TestGame game({.debug = true});
  for (const Button* button : Application::SceneRoot().GetAllInChildren<Button>(false)) {
    for (const Action& action : button->authored.actions) {
      // EXPECT lets the loop go on, so one run lists each bad action with its button's path.
      EXPECT_NO_THROW(ActionTable::Verify(action)) << button->node().Path() << ": " << action.name;
    }
  }
}

}  // namespace
