#include "services/held_events.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "services/adjust_handler.h"
#include "services/delta_dna_handler.h"
#include "services/facebook_handler.h"
#include "services/pelk_gdpr.h"
#include "services/pelk_kit.h"
#include "services/services_fixture.h"
#include "support/habits.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr double kFrameSeconds = 1.0 / 60;
const std::vector<std::string> kFrontSinks = {"social", "appAnalytics", "attribution"};

// A first launch where the player is asked, and answers as soon as the prompt shows, before any service has
// started, or once they all have.
TestGame FirstLaunchAnswering(const std::string& button, bool early) {
  TestGame game({.freshInstall = true, .services = R"({"consent": "applies"})"});
  while (!PelkGDPR::Active()) game.Wait(kFrameSeconds);
  if (!early) game.Wait(kServicesSettleSeconds);
  EXPECT_EQ(FacebookHandler::IsInitialized(), !early);
  EXPECT_THAT(Tracked(game), IsEmpty());
  // A finger is kept off the prompt for its first moments, longer than the services here take to start;
  // on a slow phone the answer can still come first.
  if (early) {
    game.Find(button).Get<Button>()->Click();
  } else {
    game.Tap(button);
  }
  game.Wait(kServicesSettleSeconds);
  return game;
}

// The events of the analytics front of that name, as the sink received them.
std::vector<SentEvent> FromTheFront(const TestGame& game, const std::string& sink, const std::string& name) {
  if (sink != "attribution") return game.Events(sink, name);
  std::vector<SentEvent> events = game.Events(sink, "custom_event");
  std::erase_if(events, [&name](const SentEvent& event) { return event.Get("evName") != name; });
  return events;
}

// The main flow's first start and the remote configuration's group reached every sink of the analytics front,
// with the parameters that they were raised with.
void ExpectTheFirstEventsOnEverySink(const TestGame& game) {
  const std::string launchedAt = Culture::Current().Format(DateTime::FromIso(kDefaultLaunchTime).value());
  for (const std::string& sink : kFrontSinks) {
    SCOPED_TRACE(sink);
    // The start-up and then the remote configuration each open the main flow.
    const std::vector<SentEvent> starts = FromTheFront(game, sink, "tutorial_start");
    ASSERT_THAT(starts, SizeIs(2));
    EXPECT_EQ(starts.front().Get("name"), "main");
    EXPECT_EQ(starts.front().Get("timestamp"), launchedAt);
    const std::vector<SentEvent> groups = FromTheFront(game, sink, "experiment_group");
    ASSERT_THAT(groups, SizeIs(1));
    EXPECT_EQ(groups.front().Get("group"), "a_052821");
  }
}

TEST(HeldEvents, TheFirstEventsOfAFirstLaunchReachEverySinkOnceConsentIsGiven) {
  std::vector<std::vector<std::string>> tracked;
  for (const bool early : {true, false}) {
    SCOPED_TRACE(early ? "answered early" : "answered late");
    TestGame game = FirstLaunchAnswering("consentAccept", early);
    ExpectTheFirstEventsOnEverySink(game);
    tracked.push_back(Tracked(game));
  }
  EXPECT_EQ(tracked.front(), tracked.back());
}

TEST(HeldEvents, TheFirstEventsOfAFirstLaunchReachEverySinkWhereNoOneIsAsked) {
  TestGame game({.freshInstall = true, .services = R"({"consent": "doesNotApply"})"});
  game.Wait(kServicesSettleSeconds);
  ASSERT_FALSE(PelkGDPR::Active());
  ExpectTheFirstEventsOnEverySink(game);
}

TEST(HeldEvents, ARefusalDropsWhatWaitedAndHoldsInTheNextLaunch) {
  for (const bool early : {true, false}) {
    SCOPED_TRACE(early ? "refused early" : "refused late");
    TestGame game = FirstLaunchAnswering("consentRefuse", early);
    Master::LogEvent("deed");
    AdjustHandler::SendEvent(AdjustHandler::level_complete_10);
    DeltaDNAHandler::LogEvent(EventInfo{"deed"});
    game.Restart();
    game.Wait(kServicesSettleSeconds);
    Master::LogEvent("deed");
    EXPECT_THAT(Tracked(game), IsEmpty());
  }
}

TEST(HeldEvents, LeaveOnceWhateverStartsOrAnswersAgain) {
  TestGame game = FirstLaunchAnswering("consentAccept", /*early=*/true);
  game.ClearEvents();
  PelkKit::OnInitialized->Raise();
  FacebookHandler::Init();
  AdjustHandler::Init(AttributionEnvironment::Production);
  DeltaDNAHandler::Init();
  PelkGDPR::OnCompleted->Raise();
  game.Wait(kServicesSettleSeconds);
  EXPECT_THAT(Tracked(game), IsEmpty());

  Master::LogEvent("deed");
  EXPECT_THAT(Tracked(game), ElementsAre("appAnalytics/deed", "attribution/custom_event", "social/deed"));
}

TEST(HeldEvents, AnEventRaisedAsTheServiceStartsLeavesAfterThoseThatWaited) {
  TestGame game({.freshInstall = true, .services = R"({"consent": "applies"})"});
  while (!PelkGDPR::Active()) game.Wait(kFrameSeconds);
  DeltaDNAHandler::LogEvent(EventInfo{"early"});
  game.Find("consentAccept").Get<Button>()->Click();
  while (!DeltaDNAHandler::HasStarted()) game.Wait(kFrameSeconds);
  DeltaDNAHandler::LogEvent(EventInfo{"late"});
  game.Wait(kServicesSettleSeconds);

  const std::vector<std::string> recorded = NamesOf(game.Events("analytics"));
  const auto early = std::ranges::find(recorded, "early");
  ASSERT_NE(early, recorded.end());
  EXPECT_LT(early, std::ranges::find(recorded, "late"));
}

TEST(HeldEvents, AServiceKeepsNoMoreThanItsBoundWhileItWaits) {
  constexpr int kRaised = 150;
  TestGame game({.services = R"({"consent": "applies"})", .settings = {{"REMOVED_ADS", 1}}});
  game.Wait(kServicesSettleSeconds);
  for (int number = 0; number < kRaised; ++number) {
    Master::LogEvent("deed", {{"number", number}});
    DeltaDNAHandler::LogEvent(EventInfo{"deed", {{"number", number}}});
  }
  ASSERT_THAT(Tracked(game), IsEmpty());

  ReadWhatOpened(game);
  game.Tap("consentAccept");
  for (const std::string service : {"analytics", "appAnalytics", "attribution", "social"}) {
    SCOPED_TRACE(service);
    EXPECT_THAT(game.Events(service), SizeIs(kMaxHeldEvents));
    // The first ones are kept: those of the launch, then the first of the deeds.
    const auto deeds =
        service == "analytics" ? game.Events(service, "deed") : FromTheFront(game, service, "deed");
    EXPECT_GT(deeds.size(), 0U);
    EXPECT_LT(deeds.size(), kMaxHeldEvents);
  }
}

}  // namespace
