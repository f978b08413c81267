// Whole stretches of play under a refused consent, and with broken outside services.
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "services/services_fixture.h"
#include "simulation/business.h"

namespace {

using testing::IsEmpty;

// Each button is checked just before its tap, since closing one layer can uncover the next or take
// another button away.
void DismissWhatCameUp(TestGame& game) {
  for (const char* button : {"adClose", "storeCancel", "rightButton", "leftButton"}) {
    if (game.CanTap(button)) game.Tap(button);
  }
}

// Fills the stats first, so that a long row of shifts cannot stop for want of energy or health.
void WorkRested(TestGame& game) {
  game.master().ReplenishAllStats();
  game.Do("Master.Work");
  game.Wait(2);
}

// The confirmation is tapped only if it shows, because a broken store may never bring up its
// sheet.
void BuyCash(TestGame& game) {
  game.Do("Purchaser.BuyProductID", "ov2.cashtier1");
  game.Wait(0.1);
  if (game.CanTap("storeConfirm")) game.Tap("storeConfirm");
  game.Wait(0.1);
}

TEST(ServicesInPlay, AfterARefusalNothingIsTrackedInThisLaunchOrTheNext) {
  TestGame game({.services = R"({"consent": "applies"})"});
  game.Wait(1);
  game.Tap("consentRefuse");
  game.Do("Master.ApplyForJob", "Dishwasher");
  // Pays for the business bought next, so that it too runs while nothing may be tracked.
  game.master().AddCash(Business::kOpeningPrice);
  game.master().bus->BuyBusiness();

  // Each launch has a login, a purchase and ten minutes of a shift and idling (2 + 58 seconds
  // each). The purchase count runs on across launches, 1 and then 2, which shows that the store
  // did work under the refusal.
  for (int launch = 1; launch <= 2; ++launch) {
    game.Do("Master.FacebookLoginButton");
    BuyCash(game);
    for (int minute = 0; minute < 10; ++minute) {
      WorkRested(game);
      game.Wait(58);
      DismissWhatCameUp(game);
    }
    EXPECT_EQ(Settings::GetInt("TOTAL_PURCHASES"), launch);

    game.Restart(600);
    game.Wait(kServicesSettleSeconds);
    // The restart asks for consent again, so it has to be refused again before the next round.
    game.Tap("consentRefuse");
  }
  EXPECT_THAT(Tracked(game), IsEmpty());
}

TEST(ServicesInPlay, AServiceThatThrowsOrNeverAnswersLeavesTheGamePlayable) {
  for (const std::string service : {"analytics", "appAnalytics", "attribution", "social", "ads", "store",
                                    "gameServices", "notifications", "review", "haptics", "links"}) {
    // Eleven services with two faults each make 22 games, each new, so that no fault carries over.
    for (const std::string fault : {"throws", "neverAnswers"}) {
      const std::string services = nlohmann::json{{"faults", {{service, fault}}}}.dump();
      SCOPED_TRACE(services);
      TestGame game = GameWithServices(services);
      game.Do("Master.ApplyForJob", "Dishwasher");
      game.master().AddCash(2000);
      game.master().ShowReviewPrompt();
      game.Do("Master.FacebookLoginButton");
      game.Do("Master.OpenURL", "https://a.example");
      BuyCash(game);
      game.Pause();
      game.Resume();
      game.Wait(30);
      DismissWhatCameUp(game);

      // Read after everything has been dismissed, so that only the shift can account for the gain.
      const double cash = game.master().cash;
      game.Tap("OpenWork");
      game.Tap("Work");
      game.Wait(2);
      EXPECT_GT(game.master().cash, cash);
      EXPECT_TRUE(game.CanTap("OpenHome"));
    }
  }
}

}  // namespace
