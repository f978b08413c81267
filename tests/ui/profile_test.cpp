/*
 * Checks the profile, its level bar and the prestige button by changing the game's state directly
 * and reading back what the screen shows. Text is compared as displayed, while fitting and
 * placement are checked on the computed layout.
 */
#include <gtest/gtest.h>

#include "core/master.h"
#include "platform/desktop/offscreen.h"
#include "support/test_game.h"

namespace {

TEST(Profile, ShowsKarmaWithItsSignAndTheIncomeAsAFactor) {
  TestGame game;
  game.Wait(1);
  Master& master = game.master();
  for (const auto& [karma, shown] : {std::pair{5, "Karma: +5"}, {-3, "Karma: -3"}, {0, "Karma: 0"}}) {
    master.karma = karma;
    game.Tap("OpenStats");
    EXPECT_EQ(game.TextOf("profileKarmaText"), shown);
    EXPECT_EQ(game.TextOf("profileMultText"), "Income: ×1.00");
    // Leaves the profile, so that each round opens it anew with the changed karma.
    game.Tap("OpenHome");
  }
  game.Tap("OpenTown");
  game.Tap("OpenPrestige");
  EXPECT_NE(game.TextOf("prestigeMenuTopInfoText").find("Income: ×1.00"), std::string::npos);
}

TEST(Profile, TheLongestNameStaysOnOneLineAtATitlesSize) {
  TestGame game;
  // W and M are wide letters, which makes this a hard case for the width.
  game.master().SetName("WMWMWMWMWMWMWMWMWMWM");
  game.Tap("OpenStats");
  Offscreen screen(game.host());
  const Text& name = game.Find("profileNameText").Require<Text>();
  const TextLayout& layout = screen.painter().typesetter().Layout(name, name.node().Size());
  EXPECT_FALSE(layout.overflows);
  EXPECT_GE(layout.fontSize, 36);
  // Runs that share one vertical origin stand on one line.
  for (const TextLayout::Run& run : layout.runs) EXPECT_EQ(run.origin.y, layout.runs.front().origin.y);
}

TEST(Profile, TheLevelBarFillsFromOneLevelsMoneyToTheNext) {
  TestGame game;
  game.Wait(1);
  Master& master = game.master();
  const double low = Master::GetMoneyForLevel(5);
  const double high = Master::GetMoneyForLevel(6);
  // Each level begins just above its money.
  for (const auto& [earned, fill] :
       {std::pair{low + 0.01, 0.0}, {(low + high) / 2, 0.5}, {high - 0.01, 1.0}}) {
    master.lifetimeCash = earned;
    game.Tap("OpenStats");
    EXPECT_NEAR(game.ui().profileExpBarFill->fill(), fill, 1e-3) << earned;
    // The left label belongs to the level and stays the same for all three amounts.
    EXPECT_EQ(game.TextOf("profileExpBarLeftText"), "$999");
    game.Tap("OpenHome");
  }
}

TEST(Prestige, TheMenuButtonShrinksWhileResetsAreOffAndGrowsBack) {
  TestGame game;
  UIHandler& ui = game.ui();
  const Node& image = ui.prestigeMenuButtonImage->node();
  ui.TogglePrestigeButton(false);
  EXPECT_FALSE(ui.prestigeMenuButton->interactable());
  // Shrinking moves the anchors inwards by a fifth; growing back must restore both the anchors and
  // the 35-unit margins.
  EXPECT_EQ(image.placement().anchorMin, Vec2(0.2f, 0.2f));
  ui.TogglePrestigeButton(true);
  EXPECT_TRUE(ui.prestigeMenuButton->interactable());
  EXPECT_EQ(image.placement().anchorMin, Vec2(0, 0));
  EXPECT_EQ(image.placement().offsetMin, Vec2(35, 35));
  EXPECT_EQ(image.placement().offsetMax, Vec2(-35, -35));
}

}  // namespace
