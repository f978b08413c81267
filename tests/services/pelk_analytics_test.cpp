/*
 * Follows an event through the analytics front to its three sinks: social, appAnalytics and
 * attribution. The tests raise events through Master or PelkAnalytics and compare the parameters
 * that each sink recorded, since the sinks take values in different forms. The last two tests run
 * the clock to check the heartbeat and the total time in the app.
 */
#include "services/pelk_analytics.h"

#include <gmock/gmock.h>

#include "services/pelk_analytics_application.h"
#include "services/services_fixture.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

TEST(PelkAnalytics, EverySinkGetsTheStampedEventInItsOwnForm) {
  TestGame game = GameWithServices();
  // The repeated "count" keeps its first place but takes the later value, 2. The event's own
  // "timeinapp" wins over the one that the front would add.
  Master::LogEvent("deed", {{"count", 1}, {"won", true}, {"timeinapp", "own"}, {"count", 2}});
  ASSERT_THAT(Tracked(game), ElementsAre("appAnalytics/deed", "attribution/custom_event", "social/deed"));

  const SentEvent social = game.Events("social").front();
  EXPECT_THAT(social.Keys(), ElementsAre("count", "won", "timeinapp", "timestamp"));
  EXPECT_EQ(social.Get<int>("count"), 2);
  EXPECT_EQ(social.Get("timeinapp"), "own");
  EXPECT_EQ(social.Get("timestamp"), Culture::Current().Format(DateTime::UtcNow()));
  // Here the values become text: true turns into "True", and the number 2 into "2" for
  // attribution. Attribution also records every event of the front under one name and carries the
  // real one in evName.
  EXPECT_EQ(game.Events("appAnalytics").front().Get("won"), "True");
  EXPECT_EQ(game.Events("attribution").front().Get("count"), "2");
  EXPECT_EQ(game.Events("attribution").front().Get("evName"), "deed");
}

TEST(PelkAnalytics, NamedPairsSkipANamelessOneAndTheLaterOfTwoNamesCounts) {
  TestGame game = GameWithServices();
  // Read as pairs: count 1, a null name with "lost", and count 3. The null name costs only its own
  // pair.
  PelkAnalytics::LogEvent("deed", "count", 1, nullptr, "lost", "count", 3);
  const SentEvent social = game.Events("social", "deed").at(0);
  EXPECT_THAT(social.Keys(), ElementsAre("count", "timeinapp", "timestamp"));
  EXPECT_EQ(social.Get<int>("count"), 3);
}

TEST(PelkAnalytics, AParameterWithoutAValueCostsNoEvent) {
  TestGame game = GameWithServices();
  PelkAnalytics::RewardVideoShow("unit");
  EXPECT_THAT(game.Events("appAnalytics", "rv_show_request").at(0).Keys(),
              ElementsAre("placement", "timeinapp", "timestamp"));
  // The level has no value here. Social still lists its name, appAnalytics leaves it out, and
  // neither case logs an error.
  EXPECT_TRUE(game.Events("social").at(0).Has("level_num"));
  EXPECT_THAT(game.Events("analytics", "error_log"), IsEmpty());
}

TEST(PelkAnalytics, AFailedDependencyCheckLeavesThatSinkOut) {
  TestGame game = GameWithServices(R"({"appAnalytics": "unavailable"})");
  Master::LogEvent("deed");
  EXPECT_THAT(Tracked(game), ElementsAre("attribution/custom_event", "social/deed"));
  EXPECT_THAT(game.Log(LogType::Error), Contains(HasSubstr("unavailable")));
}

TEST(PelkAnalytics, TheHeartbeatComesAfterAMinuteOfSilence) {
  // Without ads the banner sends no events of its own.
  TestGame game({.settings = {{"REMOVED_ADS", 1}}});
  // The event at 50 seconds starts the minute anew. At 109 seconds there have been 59 of silence,
  // so no heartbeat yet; at 111 there have been 61, and one has been sent.
  game.Wait(50);
  Master::LogEvent("deed");
  game.Wait(59);
  EXPECT_THAT(game.Events("social", "heartbeat"), IsEmpty());
  game.Wait(2);
  EXPECT_THAT(game.Events("social", "heartbeat"), SizeIs(1));
}

TEST(PelkAnalytics, TheTimeInTheAppGoesOnAcrossLaunchesAndAfterWeeks) {
  TestGame game({.settings = {{"example.pelk.analytics.timeinapp", 2'000'000}}});
  game.Wait(10);
  // The 500 seconds between the launches don't count: 2'000'000 + 10 + 5 = 2'000'015.
  game.Restart(500);
  game.Wait(5);
  EXPECT_EQ(PelkAnalyticsApplication::GetTotalTimeInApp(), 2'000'015);
}

}  // namespace
