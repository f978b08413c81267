// What the tests of many subjects have a player do.
#pragma once

#include <gtest/gtest.h>

#include "support/test_game.h"

// Long enough for a rewarded ad to pay.
inline constexpr double kWholeAdSeconds = 3.1;

// What opened by itself, from a clock, the launch or a service's answer, takes taps once it has stood this
// long on screen, counted from the frame after the one that opened it. A player reads it first.
inline constexpr double kReadSeconds = TapGuard::kSeconds + Player::kFrameSeconds;
inline void ReadWhatOpened(TestGame& game) { game.Wait(kReadSeconds); }

// Runs frames until the node is shown, for at most that long.
inline void WaitUntilShown(TestGame& game, std::string_view node, double seconds) {
  for (double waited = 0; waited < seconds && !game.IsShown(node); waited += Player::kFrameSeconds)
    game.Wait(Player::kFrameSeconds);
  ASSERT_TRUE(game.IsShown(node)) << node << " did not open";
}

// The ad is on screen, or about to be.
inline void WatchAd(TestGame& game, double seconds = kWholeAdSeconds) {
  game.Wait(seconds);
  game.Tap("adClose");
  game.Wait(0.5);
}

// On the work screen.
inline void WorkAShift(TestGame& game) {
  constexpr double kShiftSeconds = 1.1;
  game.Tap("Work/Work");
  game.Wait(kShiftSeconds);
}
