/*
 * Carries the kitchen through its services, the rest between them, restarts and changes of the
 * clock. Stored settings can place a game at the last customer of a meal, so that one served order
 * closes the kitchen. From there the tests skip time, watch a video or pay gems to reach the next
 * meal, and judge by the popup, the layout shown and the counters. The indexes live in the
 * settings, which is how progress outlasts a restart.
 */
#include <gmock/gmock.h>

#include <set>

#include "minigames/cooking/cook.h"
#include "services/notification_manager.h"
#include "support/habits.h"
#include "ui/choose_box.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

TestGame GameAtLastCustomerOf(int meal) {
  return GameInKitchen({.settings = {{CookingKey(OrviaLiveops::MEAL_INDEX_KEY), meal},
                                     {CookingKey(OrviaLiveops::CUSTOMER_INDEX_KEY), 7}}});
}

std::vector<std::string> OpenOrderNames() {
  std::vector<std::string> names;
  for (const DishData* dish : OpenOrder()) names.push_back(dish->name);
  return names;
}

TEST(CookingService, AWholeDayServesEveryDishOfThreeKitchens) {
  TestGame game = GameInKitchen();
  int earned = 0;
  for (const MealData& meal : Cooking().liveops.data.meals) {
    SCOPED_TRACE(meal.mealName);
    ASSERT_TRUE(game.IsShown("layoutContainer/" + meal.mealName));
    std::set<const DishData*> served;
    for (int left = meal.customerCount; left > 0; --left) {
      ASSERT_EQ(game.TextOf("customersLeft"), std::to_string(left));
      // The order is read before it is served, since ServeCustomer brings the next customer and
      // OpenOrder would then give another order.
      for (const DishData* dish : OpenOrder()) {
        served.insert(dish);
        earned += dish->price;
      }
      ServeCustomer(game);
    }
    // The set keeps one entry per dish however often it is ordered, so equal sizes mean that the
    // whole menu was asked for.
    EXPECT_THAT(served, SizeIs(meal.dishes.size()));
    EXPECT_EQ(game.TextOf("score"), std::to_string(earned));
    EXPECT_EQ(game.TextOf("serviceFinishedPopup/title"),
              game.Text(meal.mealName == "Breakfast" ? "LIVEOPS_END_OF_DAY" : "LIVEOPS_SERVICE_FINISHED"));

    // Leaves ten of the hour's 3600 seconds, and the wait after it one fewer, so the popup counts
    // nine. The ten seconds further down outlast the rest.
    game.Skip(3590);
    game.Wait(1);
    EXPECT_THAT(game.TextOf("serviceFinishedPopup/description"), HasSubstr("> 9s"));
    game.Wait(10);
  }
  EXPECT_TRUE(game.IsShown("layoutContainer/Lunch"));
  EXPECT_EQ(Cooking().liveops.totalCustomerIndex(), 24);
}

TEST(CookingService, ARestartKeepsTheOrderAndItsServedSlots) {
  TestGame game = GameInKitchen({.settings = {{CookingKey(OrviaLiveops::SERVICE_INDEX_KEY), 3}}});
  while (OpenOrder().size() < 2) ServeCustomer(game);
  // An order of two or more is needed here, so that serving one dish leaves it half filled across
  // the restart.
  ServeDish(game, *OpenOrder().front());
  const std::vector<std::string> open = OpenOrderNames();
  const std::string score = game.TextOf("score");

  game.Restart();
  EnterKitchen(game);
  EXPECT_EQ(OpenOrderNames(), open);
  EXPECT_EQ(game.TextOf("score"), score);
}

TEST(CookingService, UnreadableProgressStartsAfresh) {
  // Each value is unusable in its own way: a list with a letter in it, a word for a time, a
  // negative customer, and meal 3 where the last index is 2. The kitchen must then open at the
  // first customer of the first meal.
  TestGame game = GameInKitchen({.settings = {{CookingKey(OrviaLiveops::ALREADY_SERVED_KEY), "0;x"},
                                              {CookingKey(OrviaLiveops::LAST_SERVICE_KEY), "yesterday"},
                                              {CookingKey(OrviaLiveops::CUSTOMER_INDEX_KEY), -4},
                                              {CookingKey(OrviaLiveops::MEAL_INDEX_KEY), 3}}});
  EXPECT_THAT(OpenOrderNames(), ElementsAre("GardenBurger"));
  ServeCustomer(game);
  EXPECT_EQ(game.TextOf("customersLeft"), "7");
}

// The game is left in the moment between the last customer's going and the kitchen's closing.
TEST(CookingService, AServiceLeftAfterItsLastCustomerClosesOnceAtTheNextVisit) {
  for (const bool killedAgain : {false, true}) {
    SCOPED_TRACE(killedAgain ? "killed again" : "quit once");
    TestGame game = GameAtLastCustomerOf(0);
    const std::vector<const DishData*> order = OpenOrder();
    for (std::size_t dish = 0; dish + 1 < order.size(); ++dish) ServeDish(game, *order.at(dish));
    MakeDish(game, *order.back());
    // The last plate is tapped directly because ServeDish would run on until the kitchen is empty,
    // past the moment wanted here. Steps of 0.02 seconds stop the wait as soon as the customer
    // index reaches 8, one past the last customer.
    game.Tap("plate1Food");
    while (Cooking().customerIndex() < 8) game.Wait(0.02);
    const int score = Cooking().currentCurrency();
    game.Restart();
    EnterKitchen(game);
    if (killedAgain) {
      game.Kill();
      game.Launch();
      EnterKitchen(game);
    }

    EXPECT_TRUE(game.IsShown("serviceFinishedPopup"));
    EXPECT_EQ(game.TextOf("serviceFinishedPopup/title"), game.Text("LIVEOPS_SERVICE_FINISHED"));
    EXPECT_FALSE(game.IsShown("customerSpeechBubble"));
    // A second closing would push the service index past 1. The total is 1 because it counts the
    // customer served here, not the index of 7 that the settings put in.
    EXPECT_EQ(Cooking().serviceIndex(), 1);
    EXPECT_EQ(Cooking().liveops.totalCustomerIndex(), 1);
    game.Skip(3600);
    game.Wait(1);
    EXPECT_TRUE(game.IsShown("layoutContainer/Dinner"));
    EXPECT_EQ(game.TextOf("customersLeft"), "8");
    EXPECT_EQ(Cooking().currentCurrency(), score);
  }
}

TEST(CookingService, AVideoSkipsTheWaitWithinADay) {
  TestGame game = GameAtLastCustomerOf(0);
  ServeCustomer(game);
  EXPECT_FALSE(game.IsShown("gemSkip"));
  ReadWhatOpened(game);
  game.Tap("rvSkip");
  WatchAd(game);
  EXPECT_TRUE(game.CanTap("Dinner/pasta"));
}

TEST(CookingService, GemsSkipTheNight) {
  TestGame game = GameAtLastCustomerOf(2);
  ServeCustomer(game);
  EXPECT_FALSE(game.IsShown("rvSkip"));
  // One gem short of the price of 40, so the popup stays open. With 100 gems the same button
  // leaves 60.
  game.master().gems = 39;
  ReadWhatOpened(game);
  game.Tap("gemSkip");
  EXPECT_EQ(game.DialogTitle(), game.Text("GEMS_OUT_POPUP_TITLE"));
  EXPECT_TRUE(game.IsShown("serviceFinishedPopup"));

  game.ui().chooseBox->Close();
  game.master().gems = 100;
  game.Tap("gemSkip");
  game.Wait(1);
  EXPECT_EQ(game.master().gems, 60);
  EXPECT_TRUE(game.CanTap("Lunch/bun"));
}

// The event opens by the wall clock of wherever the player is; the kitchen's rest lasts an hour of the
// world's.
TEST(CookingService, TheCoolDownFollowsUniversalTimeAndTheScheduleLocalTime) {
  const TimeSpan halfADay = TimeSpan::FromSeconds(12 * 3600);
  TestGame game = GameAtLastCustomerOf(0);
  ServeCustomer(game);
  // Saturday noon becomes midnight by the local clock. Were the rest measured in local time, its
  // hour would now be over. The event stays open, since Sunday has only begun.
  game.host().utcOffset = halfADay;
  game.Wait(1);
  EXPECT_TRUE(game.IsShown("serviceFinishedPopup"));
  EXPECT_TRUE(game.IsShown("Cooking"));

  game.host().utcOffset = {};
  // A day later it is Sunday noon and the meal is ready. The half day added next makes it Monday
  // by local time, when the event is over.
  game.Skip(24 * 3600);
  game.Wait(1);
  EXPECT_TRUE(game.IsShown("layoutContainer/Dinner"));
  game.host().utcOffset = halfADay;
  game.Wait(1);
  EXPECT_FALSE(game.IsShown("Cooking"));
  EXPECT_TRUE(game.IsShown("ClaimRewards"));
}

TEST(CookingService, TheNoticeComesWhenTheNextMealIsDue) {
  TestGame game = GameAtLastCustomerOf(0);
  // No rest is running, so no meal is due, and the delay is the largest signed 32-bit number.
  EXPECT_EQ(Cooking().NextMealReadyNotification().delay.WholeSeconds(), 2'147'483'647);
  ServeCustomer(game);
  game.Skip(1799);
  const NotificationJob notice = Cooking().NextMealReadyNotification();
  EXPECT_EQ(notice.title, "Dinner is ready!");
  EXPECT_EQ(notice.delay, TimeSpan::FromSeconds(1800));
}

TEST(CookingService, TheNoticeAndThePrizesSpeakThePlayersLanguage) {
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"en-US", {"Lunch is ready!", "Your customers are waiting!", "+1 avatar", "+0.25 multiplier"}},
      {"de-DE", {"Mittagessen ist fertig!", "Deine Gäste warten!", "+1 Avatar", "+0,25 Faktor"}}};
  for (const auto& [locale, texts] : cases) {
    TestGame game = GameInKitchen({.locale = locale});
    game.Tap("ShowRewardsPopup");
    const NotificationJob notice = Cooking().NextMealReadyNotification();
    EXPECT_THAT(texts, ElementsAre(notice.title, notice.message, game.TextOf("reward8/card/descriptionTxt"),
                                   game.TextOf("reward9/card/descriptionTxt")));
  }
}

TEST(CookingService, ReportsVisitsAndCustomers) {
  TestGame game = GameInKitchen();
  game.Wait(3);
  game.Tap("hud/close");
  EnterKitchen(game);
  ServeCustomer(game);
  game.Tap("hud/close");

  std::vector<std::string> reported;
  for (const SentEvent& event : game.Events("analytics", "missions_completed")) {
    // Joining name and level lets one list check both together with the order of the reports.
    reported.push_back(event.Get("mission_name") + ":" + std::to_string(event.Get<int>("mission_level")));
  }
  EXPECT_THAT(reported,
              ElementsAre("bbq_customer0:1", "bbq_customer0:0", "bbq_customer0:1", "bbq_customer1:1"));
}

}  // namespace
