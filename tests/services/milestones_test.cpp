/*
 * Pins down at which step each attribution milestone is sent, for levels, missions, the house,
 * furniture and the business. Each test hands one repeatable step to SentDuring, which returns a
 * map from step number to token, and compares the whole map. A milestone that is missing, early or
 * surplus therefore fails the test.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <map>

#include "progression/mission_system.h"
#include "services/adjust_handler.h"
#include "services/services_fixture.h"
#include "simulation/business.h"

namespace {

// From the number of a step to the token that it sends.
using Moments = std::map<int, std::string>;

class Milestones : public testing::Test {
 protected:
  // The members are built before this body runs, so the flags are set on a game that has already
  // launched.
  Milestones() {
    Master::EverythingFree = true;
    Master::ProgressGates = false;
  }

  // Steps count from 1. Records are cleared before each, so a token lands under the step that sent
  // it, and a step that sends none leaves no entry.
  Moments SentDuring(int steps, const std::function<void(int number)>& step) {
    Moments moments;
    for (int number = 1; number <= steps; ++number) {
      game.ClearEvents();
      step(number);
      for (const SentEvent& event : game.Events("attribution")) {
        // The analytics front's events arrive at the same service under this name and aren't
        // milestones.
        if (event.name == "custom_event") continue;
        EXPECT_TRUE(event.params.empty());
        // Two tokens in one step are joined into one text, which matches no expected token, so a
        // double sending shows up.
        moments[number] += event.name;
      }
    }
    return moments;
  }

  Moments SentByUpgrades(bool luxury, int steps) {
    master.house.level = 20;
    // Finds the first piece of the wanted kind not yet bought, which a negative level marks. A
    // second call in the same test thus starts on a piece of its own.
    const auto piece = std::ranges::find_if(master.furniture, [luxury](const Orvia::Furniture& candidate) {
      return candidate.level < 0 && candidate.data.isLuxury == luxury;
    });
    const std::string name = master.furniture.at(piece - master.furniture.begin()).furnitureName;
    return SentDuring(steps, [&](int) { master.UpgradeFurniture(name); });
  }

  // Must stay above master, which is bound to a part of this game; members are built in the order
  // they are declared.
  TestGame game = GameWithServices();
  Master& master = game.master();
};

TEST_F(Milestones, OfLevels) {
  // Tops the lifetime cash up to just past the level's threshold, so the step number is also the
  // level reached.
  const auto reach = [this](int level) {
    master.AddCash(Master::GetMoneyForLevel(level) + 1 - master.lifetimeCash);
  };
  EXPECT_EQ(SentDuring(31, reach), (Moments{{10, AdjustHandler::level_complete_10},
                                            {15, AdjustHandler::level_complete_15},
                                            {20, AdjustHandler::level_complete_20},
                                            {30, AdjustHandler::level_complete_30}}));
}

TEST_F(Milestones, OfMissions) {
  // Runs past the last milestone to show that 25 and 35 send nothing.
  EXPECT_EQ(SentDuring(35, [](int) { MissionSystem::instance->RecordMissionClaim(); }),
            (Moments{{5, AdjustHandler::mission_complete_5},
                     {10, AdjustHandler::mission_complete_10},
                     {15, AdjustHandler::mission_complete_15},
                     {20, AdjustHandler::mission_complete_20},
                     {30, AdjustHandler::mission_complete_30}}));
}

TEST_F(Milestones, OfTheHouse) {
  // Starting from 0 makes the step number equal to the house's level.
  master.house.level = 0;
  EXPECT_EQ(SentDuring(11, [this](int) { master.UpgradeHouse(); }),
            (Moments{{3, AdjustHandler::home_upgrade_3},
                     {5, AdjustHandler::home_upgrade_5},
                     {10, AdjustHandler::home_upgrade_10}}));
}

TEST_F(Milestones, OfFurniture) {
  EXPECT_EQ(SentByUpgrades(false, 7), (Moments{{3, AdjustHandler::furniture_upgrade_3},
                                               {5, AdjustHandler::furniture_upgrade_5},
                                               {7, AdjustHandler::furniture_upgrade_7}}));
  // Luxury pieces have tokens of their own, and the first one is sent by the purchase itself, at
  // step 1 instead of 3.
  EXPECT_EQ(SentByUpgrades(true, 5), (Moments{{1, AdjustHandler::luxury_bought_1},
                                              {3, AdjustHandler::luxury_bought_3},
                                              {5, AdjustHandler::luxury_bought_5}}));
}

TEST_F(Milestones, OfTheBusiness) {
  master.cash = Business::kOpeningPrice;
  EXPECT_EQ(SentDuring(1, [this](int) { master.bus->BuyBusiness(); }),
            (Moments{{1, AdjustHandler::business_open_1}}));
}

}  // namespace
