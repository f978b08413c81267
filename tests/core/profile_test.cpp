/*
 * Plays the game through its menus to check what becomes of the player's name and gender. A name
 * can come from the rename dialog or from a save, and both ways must end in the same plain, single
 * line wherever the name is shown. The gender is checked by the avatar that it selects.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "drive/audit.h"

#include "minigames/casino/casino.h"
#include "platform/desktop/offscreen.h"
#include "progression/avatar_system.h"
#include "support/test_game.h"

namespace {

void Rename(TestGame& game, const char* name) {
  game.Do("Master.ChangeName");
  game.Type("inputField", name);
  game.Tap("centerButton");
}

TEST(Character, TheNameIsShownAsItWasTyped) {
  TestGame game;
  game.Do("UIHandler.OpenMenu", "Stats");
  Rename(game, "<sprite=1>Zoë");
  EXPECT_EQ(game.DialogTitle(), "");
  EXPECT_EQ(game.TextOf("profileNameText"), "<sprite=1>Zoë");
  // With rich text off, the tag in the name stays visible as typed instead of being read as
  // markup.
  EXPECT_FALSE(game.ui().profileNameText->style().rich);
  game.Do("UIHandler.OpenMenu", "Casino");
  const Casino& casino = *game.master().node().parent()->GetInChildren<Casino>();
  for (const Handle<CasinoPlayerOrganizer>& player : {casino.leftPlayerBJ, casino.leftPlayerCW}) {
    EXPECT_EQ(player->playerNameText->text(), "<sprite=1>Zoë");
    EXPECT_FALSE(player->playerNameText->style().rich);
  }

  game.Do("UIHandler.OpenMenu", "Stats");
  // The second name holds a no-break space between two plain ones; it must count as blank too.
  for (const char* blank : {"", " \u00a0 "}) {
    Rename(game, blank);
    EXPECT_EQ(game.TextOf("profileNameText"), game.Text("STATS_NAME_NAMELESS"));
  }
}

// A save may hold what no keyboard would type.
TEST(Character, ANameFromASaveIsShownOnOneLineWithinItsPlace) {
  TestGame game;
  const std::string wide(330, 'W');
  game.master().characterName = "Ann\nLee\x01\t" + wide;
  game.Restart();
  game.Do("UIHandler.OpenMenu", "Casino");
  const Casino& casino = *game.master().node().parent()->GetInChildren<Casino>();
  // The line break becomes one space, and the control character and the tab after it together
  // become one more.
  EXPECT_EQ(casino.leftPlayerBJ->playerNameText->text(), "Ann Lee " + wide);
  game.Do("UIHandler.OpenMenu", "Stats");
  // Only the shown text is cleaned. The life keeps the name exactly as the save held it.
  EXPECT_EQ(game.master().characterName, "Ann\nLee\x01\t" + wide);
  EXPECT_EQ(game.TextOf("profileNameText"), "Ann Lee " + wide);

  Offscreen screen(game.host());
  for (const Finding& finding : AuditScreen(game.runtime(), screen.painter())) {
    ADD_FAILURE() << finding.kind << " at " << finding.path << ": " << finding.detail;
  }
  if (const char* folder = std::getenv("ORVIA_TOUR_PICTURES")) {
    screen.Draw(game.runtime());
    screen.SavePng(std::filesystem::path(folder) / "LongName.png");
  }

  // Here the name in the life itself is replaced, since nothing of it could be seen. The second
  // string consists of zero-width characters only.
  for (const char* blank : {" \t\r\n ", "\u200B\u2060\uFEFF"}) {
    game.master().characterName = blank;
    game.Restart();
    EXPECT_EQ(game.master().characterName, game.Text("STATS_NAME_NAMELESS"));
  }
}

TEST(Character, TheRenameDialogTakesTheKeyboardByItselfAndEnterAnswersIt) {
  TestGame game;
  game.Tap("OpenStats");
  game.Tap("ChangeName");
  // The input field is never tapped: once the dialog has had time to open, it must hold the
  // keyboard on its own.
  game.Wait(1.1);
  EXPECT_TRUE(game.runtime().WantsKeyboard());
  game.runtime().TypeText("Robin");
  game.runtime().PressKey(Key::Enter);
  game.Wait(0.1);
  EXPECT_EQ(game.TextOf("profileNameText"), "Robin");
  EXPECT_FALSE(game.IsShown("chooseBox"));
  EXPECT_FALSE(game.runtime().WantsKeyboard());
}

TEST(Character, TheGenderPicksTheDefaultAvatar) {
  TestGame game;
  game.Do("Master.SetGender", "1");
  EXPECT_EQ(AvatarSystem::instance->selectedAvatar, "woman_1");
  game.Do("Master.SetGender", "2");
  EXPECT_EQ(AvatarSystem::instance->selectedAvatar, "man_1");
  EXPECT_THROW(game.master().SetGender(3), BadAction);
}

}  // namespace
