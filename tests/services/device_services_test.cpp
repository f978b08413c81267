/*
 * Exercises what the game asks of the device: reminders scheduled on a pause, the store review
 * prompt and the opening of links. The tests drive the game through pauses, restarts and named
 * actions, then read the requests that the "notifications", "review" and "links" services
 * recorded.
 */
#include <gmock/gmock.h>

#include "services/notification_manager.h"
#include "services/services_fixture.h"

namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::SizeIs;

TEST(Reminders, APauseSchedulesBothAndAResumeCancelsThem) {
  TestGame game = GameWithServices();
  game.Pause();
  const auto notices = game.Events("notifications", "schedule");
  ASSERT_THAT(notices, SizeIs(2));
  EXPECT_EQ(notices[0].Get<double>("delay"), 14'400);
  EXPECT_THAT(notices[1].Get("title"), EndsWith(" is ready!"));
  game.Resume();
  // Nothing was cleared in between, so the list shows the pause's two notices followed by the
  // resume's cancellation.
  EXPECT_THAT(NamesOf(game.Events("notifications")), ElementsAre("schedule", "schedule", "cancelAll"));
}

TEST(Reminders, OnlyLivingSchedulersWithADelayAreScheduledOnce) {
  TestGame game = GameWithServices();
  // Registers the same owner twice, so a title appearing once shows that the repeat adds no second
  // notice. The return type is spelled out because a deduced one would copy the component instead
  // of referring to it.
  const auto add = [](const std::string& title, double seconds) -> Component& {
    auto& owner = Application::SceneRoot().AddChild(title).Add<Component>();
    for (int i = 0; i < 2; ++i) {
      NotificationManager::instance()->RegisterScheduler(owner, [title, seconds] {
        return NotificationJob{title, "mine", TimeSpan::FromSeconds(seconds)};
      });
    }
    return owner;
  };
  add("kept", 5);
  add("due", 0);
  add("dead", 5).node().DestroyNow();
  // One call withdraws both registrations of that owner.
  EXPECT_TRUE(NotificationManager::instance()->UnregisterScheduler(add("withdrawn", 5)));

  game.Pause();
  std::vector<std::string> titles;
  for (const SentEvent& notice : game.Events("notifications")) {
    // The game's own reminders are scheduled by the same pause; the message tells these apart.
    if (notice.Get("message") == "mine") titles.push_back(notice.Get("title"));
  }
  EXPECT_THAT(titles, ElementsAre("kept"));
}

TEST(Review, IsRequestedOnceEvenIfThatFails) {
  for (const bool available : {true, false}) {
    TestGame game = GameWithServices(available ? "{}" : R"({"review": "unavailable"})");
    EXPECT_FALSE(game.master().ShowReviewPrompt());
    game.Wait(1);
    EXPECT_EQ(game.CanTap("star5"), available);
    game.Wait(8);
    EXPECT_FALSE(game.IsShown("star5"));

    // The service is available again from here, so a missing second request can only come from the
    // first attempt having been remembered.
    game.SetServices("{}");
    game.Restart();
    EXPECT_TRUE(game.master().ShowReviewPrompt());
    game.Wait(1);
    // Records outlive the restart, so the one request of the first launch is still counted here.
    EXPECT_THAT(game.Events("review"), SizeIs(available ? 1 : 0));
  }
}

TEST(Links, OnlyWebLinksAreOpened) {
  TestGame game;
  // Covers an empty text, other schemes, an option-like word, a leading space, a scheme that
  // merely begins like https, and a line break inside a link.
  for (const char* url : {"", "file:///etc/passwd", "javascript:alert(1)", "--help", " https://a.example",
                          "httpsx://a", "https://a.example/\nb"}) {
    game.Do("Master.OpenURL", url);
  }
  EXPECT_THAT(game.Events("links"), IsEmpty());
  game.Do("Master.OpenURL", "https://a.example/?b=c&d");
  // The scheme is matched regardless of case.
  game.Do("Master.OpenURL", "HTTP://a.example");
  EXPECT_THAT(game.Events("links"), SizeIs(2));
}

}  // namespace
