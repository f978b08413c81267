// ORVIA_PLAY_INPUTS sets the length of the run, and ORVIA_PLAY_SEED the seed of its first life; each further
// life has the next. A failure names the seed that plays its life again.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>

#include "play/random/random_player.h"

namespace {

constexpr long kInputsPerLife = 4000;
constexpr long kShortRun = 5 * kInputsPerLife;

long FromEnvironment(const char* name, long otherwise) {
  const char* value = std::getenv(name);
  return value == nullptr ? otherwise : std::stol(value);
}

TEST(RandomPlay, NoOrderOfInputsBreaksTheGame) {
  const long inputs = FromEnvironment("ORVIA_PLAY_INPUTS", kShortRun);
  long seed = FromEnvironment("ORVIA_PLAY_SEED", 1);
  Reach reach;
  for (long left = inputs; left > 0; left -= kInputsPerLife, ++seed) {
    // Before the life, so that it is there after a crash.
    std::cout << "Seed " << seed << std::endl;
    RandomPlayer player(seed, reach);
    try {
      player.Play(static_cast<int>(std::min(left, kInputsPerLife)));
    } catch (const GameFault& fault) {
      ADD_FAILURE() << "Seed " << seed << ": " << fault.what() << "\n" << player.Story();
      player.SaveScreenshot(testing::TempDir() + "orvia-seed-" + std::to_string(seed) + ".png");
    }
  }
  std::cout << reach.Report();
  // A player that is stuck in the shallows would find nothing, and pass.
  if (inputs >= kShortRun) {
    EXPECT_GT(reach.ShareOfMenus(), 0.8);
    EXPECT_GT(reach.ShareOfActions(), 0.6);
  }
}

}  // namespace
