/*
 * Follows a consent answer from the prompt to the services that may or may not record afterwards.
 * The tests launch a game under a given consent state, answer through the prompt's buttons, and
 * call Probe to see which paths still lead to a record. Answers are checked both within the launch
 * and after a restart, since some take effect only then.
 */
#include "services/consent.h"

#include <gmock/gmock.h>

#include "services/adjust_handler.h"
#include "services/delta_dna_handler.h"
#include "services/pelk_gdpr.h"
#include "services/services_fixture.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

// The state is spliced into the services' JSON: "applies" gives {"consent": "applies"}. The game
// comes back after the settling time, with the prompt still open if the player is asked.
TestGame GameWhereConsent(const std::string& state) {
  TestGame game({.services = R"({"consent": ")" + state + "\"}"});
  game.Wait(kServicesSettleSeconds);
  return game;
}

// What is recorded when one event is sent down each path.
std::vector<std::string> Probe(TestGame& game) {
  // Earlier records are dropped, so the result holds only what these three calls caused. A test
  // that still needs them has to read them before probing.
  game.ClearEvents();
  DeltaDNAHandler::LogEvent(EventInfo{"probe"});
  Master::LogEvent("probe");
  AdjustHandler::SendEvent("probe");
  return Tracked(game);
}

// Three calls make five records: the Master event reaches appAnalytics, social and, as
// "custom_event", attribution, while the other two calls each reach a single service.
const auto kEveryPath = ElementsAre("analytics/probe", "appAnalytics/probe", "attribution/custom_event",
                                    "attribution/probe", "social/probe");

// Takes the names from log lines such as "social: starting", cut at the first colon, in the order
// they were logged. Ads and store are left out, so their place in that order isn't checked.
std::vector<std::string> StartedServices(const TestGame& game) {
  std::vector<std::string> started;
  for (const std::string& line : game.Log(LogType::Log)) {
    if (line.ends_with(": starting")) started.push_back(line.substr(0, line.find(':')));
  }
  std::erase_if(started, [](const std::string& service) { return service == "ads" || service == "store"; });
  return started;
}

TEST(Consent, TheServicesStartInOrderAndOnlyThoseItConcernsAreAsked) {
  for (const std::string state : {"applies", "unknown", "doesNotApply"}) {
    SCOPED_TRACE(state);
    // An unknown state is handled like one where consent applies: the player is asked, and nothing
    // is recorded before the answer.
    const bool asked = state != "doesNotApply";
    TestGame game = GameWhereConsent(state);
    EXPECT_THAT(StartedServices(game), ElementsAre("social", "attribution", "analytics", "appAnalytics"));
    EXPECT_EQ(game.CanTap("consentRefuse"), asked);
    EXPECT_EQ(game.IsShown("firstTime"), asked);
    EXPECT_EQ(game.master().privacyButton->IsActive(), asked);
    EXPECT_EQ(Application::Reporting().usageAnalytics, !asked);
    if (asked) {
      EXPECT_THAT(Tracked(game), IsEmpty());
      game.Tap("consentAccept");
    }
    EXPECT_THAT(Probe(game), kEveryPath);

    game.Restart();
    // The second launch shows no prompt and records on every path at once, so the earlier answer
    // must have been kept.
    game.Wait(kServicesSettleSeconds);
    EXPECT_FALSE(PelkGDPR::Active());
    EXPECT_THAT(Probe(game), kEveryPath);
  }
}

// Where consent may apply, the kit asks again after a refusal; where that is unknown, it does not.
TEST(Consent, ARefusalHoldsFromTheStartOfTheNextLaunch) {
  TestGame game = GameWhereConsent("unknown");
  game.Tap("consentRefuse");
  game.Restart();
  game.Wait(kServicesSettleSeconds);
  EXPECT_FALSE(PelkGDPR::Active());
  EXPECT_THAT(Probe(game), IsEmpty());
  EXPECT_FALSE(Application::Reporting().usageAnalytics);
  EXPECT_FALSE(Application::Reporting().performanceReporting);
}

TEST(Consent, NothingReachesTheAnalyticsEventsServiceBeforeTheFirstAnswer) {
  TestGame game = GameWhereConsent("applies");
  game.Do("Purchaser.BuyProductID", "ov2.cashtier1");
  game.Wait(0.1);
  game.Tap("storeConfirm");
  game.Wait(0.1);
  // The purchase itself goes through while the prompt is open; only its report has to wait.
  EXPECT_EQ(Settings::GetInt("TOTAL_PURCHASES"), 1);
  EXPECT_THAT(Tracked(game), IsEmpty());

  game.Tap("consentChoose");
  game.Tap("analyticsToggle");
  // Consent to analytics alone doesn't open this service. It also takes the ads choice and the
  // closing of the choices, which follow.
  EXPECT_THAT(Probe(game), Not(Contains("analytics/probe")));
  game.Tap("adsToggle");
  game.Tap("consentDone");
  // The purchase made while the prompt was open is reported once the answer is in.
  EXPECT_THAT(game.Events("analytics", "transaction"), SizeIs(1));
  EXPECT_THAT(Probe(game), kEveryPath);
}

TEST(Consent, RefusingOnlyAdsStopsTheAnalyticsEventsForTheLaunch) {
  TestGame game = GameWhereConsent("applies");
  game.Tap("consentChoose");
  game.Tap("analyticsToggle");
  // Ads were never switched on, so closing the choices here refuses them.
  game.Tap("consentDone");
  EXPECT_FALSE(Consent::Stored().ads);
  EXPECT_THAT(Probe(game), Contains("social/probe"));
  EXPECT_THAT(Probe(game), Not(Contains("analytics/probe")));

  game.Do("Master.PressPrivacyButton");
  game.Tap("consentAccept");
  // Accepting everything later in the same launch doesn't bring this service back; the restart
  // does.
  EXPECT_THAT(Probe(game), Not(Contains("analytics/probe")));
  game.Restart();
  game.Wait(kServicesSettleSeconds);
  EXPECT_THAT(Probe(game), kEveryPath);
}

TEST(Consent, ThePrivacyButtonWithdrawsItAtOnce) {
  TestGame game = GameWhereConsent("applies");
  game.Tap("consentAccept");
  int openings = 0;
  // Subscribed after the first prompt was answered, so only the opening by the privacy button is
  // counted.
  PelkGDPR::OnOpen->Subscribe([&openings] { ++openings; });
  game.Tap("OptionsButton");
  game.Tap("privacyButton");
  EXPECT_EQ(openings, 1);
  EXPECT_TRUE(game.IsShown("CONSENT_CHOICES_TITLE"));
  EXPECT_TRUE(game.IsShown("analyticsToggle/box/checkmark"));

  // The checkmark showed consent as given, so this tap withdraws it. No closing button is pressed:
  // the setting and the paths change at once.
  game.Tap("analyticsToggle");
  EXPECT_EQ(Settings::GetInt("GDPRAnalyticsConsentRevoked"), 1);
  EXPECT_EQ(Settings::GetInt("GDPRAdsConsentRevoked"), 0);
  EXPECT_THAT(Probe(game), IsEmpty());
  EXPECT_THAT(game.Log(LogType::Warning), Contains("Will not send event - user has opted out"));
}

}  // namespace
