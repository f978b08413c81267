/*
 * Plays through the friends and profile screens against simulated social services, whose answers
 * come from the JSON handed to each game. Taps start a login, a short wait lets its answer arrive,
 * and the checks then read the screen and the events recorded per service. The last test skips the
 * settling helper, because it needs the time before the services have started.
 */
#include <gmock/gmock.h>

#include "services/facebook_handler.h"
#include "services/friends_menu.h"
#include "services/services_fixture.h"

namespace {

using testing::IsEmpty;
using testing::SizeIs;

void OpenFriends(TestGame& game) { game.Do("UIHandler.OpenMenu", "Friends"); }

void LogInFromFriends(TestGame& game) {
  game.Tap("friendsLogin");
  game.Wait(0.5);
}

TEST(Social, TheProfileLogsInAndOutAndLeadsToTheFriends) {
  TestGame game = GameWithServices();
  game.Tap("OpenStats");
  game.Tap("FacebookLoginButton");
  game.Wait(0.1);
  EXPECT_EQ(game.TextOf("facebookLoginButtonText"), game.Text("STATS_MENU_FACEBOOK_LOGOUT"));
  EXPECT_TRUE(game.Events("analytics", "social_login").at(0).Get<bool>("social_login_success"));

  game.Tap("FacebookLoginButton");
  EXPECT_EQ(game.Toast(), game.Text("MESSAGE_FB_LOGOUT"));
  EXPECT_EQ(game.TextOf("facebookLoginButtonText"), game.Text("STATS_MENU_FACEBOOK_LOGIN"));
  game.Tap("OpenFriends");
  EXPECT_TRUE(game.CanTap("friendsLogin"));
}

TEST(Social, ACancelledLoginKeepsTheFriendsCovered) {
  TestGame game = GameWithServices(R"({"social": {"login": "cancelled"}})");
  OpenFriends(game);
  LogInFromFriends(game);
  EXPECT_FALSE(game.CanTap("InviteFriends"));
  EXPECT_FALSE(game.Events("analytics", "social_login").at(0).Get<bool>("social_login_success"));
}

TEST(Social, WithoutThePermissionTheListIsEmptyAndSaysSo) {
  // Ada is in the service's answer, but no permission is, so the list must stay empty.
  TestGame game = GameWithServices(R"({"social": {"friends": ["Ada"]}})");
  OpenFriends(game);
  LogInFromFriends(game);
  EXPECT_EQ(game.TextOf("friendScrollContentView"), game.Text("FRIENDS_MENU_EMPTY"));
  game.Tap("InviteFriends");
  EXPECT_EQ(game.Events("social", "appRequest").at(0).Get("message"), "Come join me in Orvia 2!");
}

TEST(Social, NamedFriendsAreListedAsPlainText) {
  TestGame game = GameWithServices(
      R"({"social": {"permissions": ["user_friends"], "friends": ["Ada", "", "<size=900%>Bo", "Cy"]}})");
  OpenFriends(game);
  LogInFromFriends(game);
  game.Do("FriendsMenu.RefreshFriendsList");
  game.Wait(0.1);
  // The empty name gets no row, so four friends make three rows. The size tag shows as typed
  // because the label's rich text is off.
  EXPECT_EQ(game.TextOf("friendScrollContent"), "Ada\n<size=900%>Bo\nCy");
  // Three rows in 600 make 200 each, so the centre of the third lies at 2 * 200 + 100 = 500 below
  // the top.
  EXPECT_EQ(game.Find("friendScrollContent").Size().y, 600);
  const auto& last = game.Find("friend2").Require<FriendEntry>();
  EXPECT_EQ(last.node().AnchoredPosition().y, -500);
  EXPECT_FALSE(last.nameText->style().rich);
  EXPECT_TRUE(last.avatarImage->sprite());
}

TEST(Social, OnlyAHundredEventsWaitForTheStart) {
  TestGame game;
  // The values run from 0 to 149 and the first hundred are kept, so the last one sent is 99. The
  // first has the value 0 and goes out without a valueToSum.
  for (int i = 0; i < 150; ++i) FacebookHandler::LogEvent("early", static_cast<float>(i), {});
  EXPECT_THAT(game.Events("social"), IsEmpty());
  game.Wait(1);
  const auto events = game.Events("social", "early");
  ASSERT_THAT(events, SizeIs(100));
  EXPECT_FALSE(events.front().Has("valueToSum"));
  EXPECT_EQ(events.back().Get<float>("valueToSum"), 99);
}

}  // namespace
