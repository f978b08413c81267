// The dialog, the toast, the menu stack and the options.
#include <gtest/gtest.h>

#include "support/habits.h"
#include "ui/choose_box.h"
#include "ui/vibration_handler.h"

namespace {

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
  EXPECT_EQ(game.TextOf("mainMessageText"), "Close");
  for (const char* gone : {"box/close", "iconObject", "warningObject", "box/titleText"})
    EXPECT_FALSE(game.IsShown(gone)) << gone;
  EXPECT_EQ(box.leftImageButton->sprite(), box.regButtonSprite);
  EXPECT_EQ(box.midBGImage->sprite(), box.grayFrameDarkSprite);
  EXPECT_TRUE(game.CanTap("OpenBank"));

  ReadWhatOpened(game);
  game.Tap("leftButton");
  EXPECT_EQ(taps, "new");
  EXPECT_TRUE(box.IsOpen()) << "only an action closes it";
  game.Tap("rightButton");
  EXPECT_FALSE(box.IsOpen());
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
    Handle<Node> ChooseBox::*layout;
  };
  const Case cases[] = {
      {Buttons, "", "No ads", &ChooseBox::messageRectNoTitleAndButtons},
      {Buttons, "Offer", "", &ChooseBox::messageRectTitleAndButtons},
      {NoButtons, "", "No ads", &ChooseBox::messageRectNoTitleNoButtons},
      {NoButtons, "Offer", "No ads", &ChooseBox::messgaeRectTitleAndButtonsAndWarning},
      {Input, "", "No ads", &ChooseBox::messgaeRectTitleAndButtonsAndInput},
      {Input, "Name", "", &ChooseBox::messgaeRectTitleAndButtonsAndInput},
      {Input, "Name", "No ads", &ChooseBox::messgaeRectTitleAndButtonsAndWarning},
  };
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
  EXPECT_LT(game.ui().messageCG->alpha(), 0.6f);

  game.ui().Message("second", 3);
  EXPECT_EQ(game.ui().messageBox->Size().y, 325);
  EXPECT_EQ(game.ui().messageBox->AnchoredPosition().y, -455);
  game.Wait(1.4);
  EXPECT_EQ(game.ui().messageCG->alpha(), 1);
  game.Wait(1.3);
  EXPECT_EQ(game.Toast(), "");
}

TEST(Menus, OneOfASlotIsOpenAndTheShopReportsWhereThePlayerCameFrom) {
  TestGame game;
  game.Wait(3);
  game.Tap("OpenWork");
  game.Tap("OpenCashShop");
  EXPECT_FALSE(game.ui().OpenMenusContainsMenu("work"));
  EXPECT_TRUE(game.ui().cashShopOpen);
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
  game.master().OnOfflineEarned.Raise();
  game.Tap("OpenWork");
  EXPECT_TRUE(game.IsShown("bankBadge"));
  game.Tap("OpenBank");
  EXPECT_FALSE(game.IsShown("bankBadge"));
}

TEST(Options, HapticsStayOffAcrossARestart) {
  TestGame game;
  game.Tap("upper/OptionsButton");
  game.Tap("PressToggleVibeButton");
  game.Restart();
  game.ClearEvents();
  VibrationHandler::TriggerHaptic(HapticKind::Success);
  EXPECT_TRUE(game.Events("haptics").empty());
  game.Tap("upper/OptionsButton");
  EXPECT_EQ(game.TextOf("vibeToggleText"), game.Text("SETTINGS_HAPTICS_OFF"));
}

TEST(Options, OnlyADebugBuildHasCheats) {
  for (const bool debug : {false, true}) {
    TestGame game({.debug = debug});
    game.Tap("upper/OptionsButton");
    ASSERT_EQ(game.CanTap("OpenCheats"), debug);
    if (!debug) continue;
    game.Tap("OpenCheats");
    game.Tap("EverythingFreeButton");
    EXPECT_EQ(game.TextOf("everythingFreeText"), "Everything Free: On");
  }
}

TEST(Scene, EveryAuthoredActionIsInTheTable) {
  TestGame game({.debug = true});
  for (const Button* button : Application::SceneRoot().GetAllInChildren<Button>(false)) {
    for (const Action& action : button->authored.actions) {
      EXPECT_NO_THROW(ActionTable::Verify(action)) << button->node().Path() << ": " << action.name;
    }
  }
}

}  // namespace
