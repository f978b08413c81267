// A window in which nothing moves is not redrawn, and sleeps.
#include <gtest/gtest.h>

#include "platform/desktop/offscreen.h"
#include "support/test_game.h"

// The screens that are left out have a clock, a ticker or prices on them.
TEST(Resting, StillScreensAskForNoRepaintAndLetTheHostSleep) {
  TestGame game;
  Offscreen screen(game.host());
  for (const char* menu : {"Work", "JobSearch", "Store", "Bank", "Town", "School", "Business", "CashShop"}) {
    SCOPED_TRACE(menu);
    game.Do("UIHandler.OpenMenu", menu);
    game.Wait(4.5);
    screen.Draw(game.runtime());
    game.Wait(2);
    EXPECT_FALSE(game.runtime().NeedsPaint());
    EXPECT_GT(game.runtime().IdleSeconds(), 0);
  }
}
