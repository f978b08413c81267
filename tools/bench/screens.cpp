/*
 * Holds the screens as a table of actions, and opens one by having the game's player run its
 * action and then waiting.
 */
#include "bench/screens.h"

namespace {

constexpr const char* kOpenMenu = "UIHandler.OpenMenu";

// The name is only a label: AvatarsOverHome passes Avatars as its argument. A row that leaves the
// argument out passes an empty one.
constexpr BusyScreen kScreens[]{
    {"Work", kOpenMenu, "Work"},
    {"JobSearch", kOpenMenu, "JobSearch"},
    {"Store", kOpenMenu, "Store"},
    {"Bank", kOpenMenu, "Bank"},
    {"Town", kOpenMenu, "Town"},
    {"School", kOpenMenu, "School"},
    {"Business", kOpenMenu, "Business"},
    {"Stocks", kOpenMenu, "Stocks"},
    {"Casino", kOpenMenu, "Casino"},
    {"CashShop", kOpenMenu, "CashShop"},
    {"Stats", kOpenMenu, "Stats"},
    {"Home", kOpenMenu, "Home"},
    {"AvatarsOverHome", kOpenMenu, "Avatars"},
    {"AchievementsOverHome", kOpenMenu, "Achievements"},
    {"DialogOverHome", "Master.ViewPiggyBank"},
    {"DialogOverKitchen", "CookingGameManager.Open"},
};

}  // namespace

void BusyScreen::Open(DiskGame& game) const {
  game.player().Do(Action(action, argument));
  game.Wait(2);
}

std::span<const BusyScreen> BusyScreens() { return kScreens; }
