/*
 * Checks when interstitials, banners and rewarded ads may appear, and how remote values are read
 * into a struct. The interstitial tests start from a player set up so that one condition at a time
 * decides, change it and ask the game for an ad. Results are read from the screen and from the
 * recorded events. The order of requests matters, because an ad that was shown affects the next
 * one.
 */
#include "monetization/ad_mediation.h"
#include "monetization/ads_front.h"
#include "monetization/customer.h"
#include "services/notification_manager.h"
#include "support/habits.h"

namespace {

// A player who is past the first steps, under the kit's pacing with one rule switched on.
TestGame SeasonedPlayer(const std::string& rule = "interstitialTimer", const std::string& value = "0") {
  // Values travel as JSON strings. For interstitialTimer and 10 the object starts with
  // "interstitialTimer": "10", and the loop adds the other three rules at "0", skipping the chosen
  // one so that no key appears twice.
  std::string remote = R"(")" + rule + R"(": ")" + value + R"(")";
  for (const std::string other :
       {"interstitialTimer", "rvInterstitialTimer", "interstitialStartTimer", "interstitialStartLevel"}) {
    if (other != rule) remote += R"(, ")" + other + R"(": "0")";
  }
  TestGame game = SettledGame(
      {.services = R"({"remote": {)" + remote + "}}",
       .settings = {{"GOT_JOB_UPGRADE", 1}, {"GOT_SECOND_JOB_UPGRADE", 1}, {"SHOWED_REVIEW_PROMPT", 1}}});
  game.master().totalExp = 20;
  game.master().crimeExp = 6;
  return game;
}

// Watches the ad it finds, so a true result also means that an ad has just been seen, which the
// spacing test below relies on.
bool GetsInterstitial(TestGame& game) {
  game.master().ShowInterstitial("work");
  const bool shown = game.IsShown("interstitialAd");
  if (shown) WatchAd(game, kReadSeconds);
  return shown;
}

TEST(Interstitials, SpareBeginnersAndThoseWhoPaid) {
  TestGame game = SeasonedPlayer();
  for (const char* key :
       {"GOT_JOB_UPGRADE", "GOT_SECOND_JOB_UPGRADE", "SHOWED_REVIEW_PROMPT", "REMOVED_INTERS"}) {
    // Flipping works both ways: the three flags that the player has at 1 go to 0, and
    // REMOVED_INTERS goes from 0 to 1. Each is put back, so every refusal has a single cause.
    const int before = Settings::GetInt(key);
    Settings::SetInt(key, 1 - before);
    EXPECT_FALSE(GetsInterstitial(game)) << key;
    Settings::SetInt(key, before);
  }
  game.master().crimeExp = 5.9;
  EXPECT_FALSE(GetsInterstitial(game));
  EXPECT_TRUE(game.Events("ads", "interstitial_show_request").empty());

  game.master().crimeExp = 6;
  EXPECT_TRUE(GetsInterstitial(game));
  EXPECT_EQ(game.Events("analytics", "interstitial_video").at(0).Get("rv_placement"), "interstitial_work");
  EXPECT_EQ(game.Events("ads", "interstitial_start").size(), 2);
}

TEST(Interstitials, HoldBackForThreeMinutesAfterALongPause) {
  TestGame game = SeasonedPlayer();
  game.Pause();
  game.Skip(300);
  game.Resume();
  // One second short of the three minutes since the return. The next second makes 180, and the
  // limit itself is enough.
  game.Skip(179);
  EXPECT_FALSE(GetsInterstitial(game));
  game.Skip(1);
  EXPECT_TRUE(GetsInterstitial(game));
}

TEST(Interstitials, KeepTheirDistanceAndReportARefusalAsAFailure) {
  for (const std::string rule : {"interstitialTimer", "rvInterstitialTimer"}) {
    SCOPED_TRACE(rule);
    TestGame game = SeasonedPlayer(rule, "10");
    game.Wait(10);
    ASSERT_TRUE(GetsInterstitial(game));
    // The rewarded ad follows the interstitial, so the same sequence starts either timer,
    // whichever rule this round has on.
    game.Do("Master.ShowJobProgressGateRV");
    WatchAd(game);

    // Otherwise at(0) below would find the events of the ad that was shown, not of the refusal.
    game.ClearEvents();
    EXPECT_FALSE(GetsInterstitial(game));
    EXPECT_TRUE(game.Events("analytics", "interstitial_video").at(0).Get<bool>("is_ad_view_fail"));
    EXPECT_EQ(game.Events("ads", "interstitial_failed_to_display").at(0).Get<int>("errorCode"), -1);
    game.Wait(10);
    EXPECT_TRUE(GetsInterstitial(game));
  }
}

TEST(Interstitials, WaitForTheStartLevelAndTheTimeSinceInstallation) {
  {
    TestGame game = SeasonedPlayer("interstitialStartLevel", "3");
    EXPECT_FALSE(GetsInterstitial(game));
    game.master().crimeExp = 10;
    EXPECT_TRUE(GetsInterstitial(game));
  }
  TestGame game = SeasonedPlayer("interstitialStartTimer", "100");
  EXPECT_FALSE(GetsInterstitial(game));
  game.Restart(100);
  game.Wait(1);
  game.master().totalExp = 26;
  EXPECT_TRUE(GetsInterstitial(game));
}

TEST(Interstitials, FollowADepositOnlyOnceNotificationsWereAsked) {
  TestGame game = SeasonedPlayer();
  game.master().cash = 100;
  game.Tap("OpenBank");
  // Opening the bank may bring an ad of its own, which would be taken for that of the first
  // transfer.
  if (game.IsShown("interstitialAd")) WatchAd(game, 0.1);
  const auto transfer = [&game](const char* button, const char* typed) {
    game.Type("bankInput", typed);
    game.Tap(button);
    const bool shown = game.IsShown("interstitialAd");
    if (shown) WatchAd(game, kReadSeconds);
    return shown;
  };
  NotificationManager::instance()->hasRequestedPermission = false;
  EXPECT_FALSE(transfer("Deposit", "10"));
  EXPECT_TRUE(transfer("Withdraw", "abc"));

  NotificationManager::instance()->hasRequestedPermission = true;
  EXPECT_TRUE(transfer("Deposit", "abc"));
  // Only the first deposit moved money. Both entries of "abc" left the balance alone and still
  // brought an ad.
  EXPECT_EQ(game.master().bankBalance, 10);
}

TEST(Banner, FillsTheRoomThatItMakesAndLeavesForGoodOnceAdsAreRemoved) {
  TestGame game = SettledGame();
  EXPECT_NEAR(game.Find("bannerAd").Size().y, 125, 0.01);
  EXPECT_NEAR(game.ui().safeAreaMain->Size().y, 1920 - 125, 0.01);

  Buy(game, "ov2.mult2");
  // The first round looks at the running game, the second at a relaunched one, where the removal
  // must come from what was stored.
  for (int launch = 0; launch < 2; ++launch) {
    game.Wait(11);
    EXPECT_FALSE(game.IsShown("bannerAd"));
    EXPECT_EQ(game.ui().safeAreaMain->Size().y, 1920);
    game.Restart();
  }
}

TEST(Banner, IsAsHighAsTheDeviceAsks) {
  DeviceFacts device;
  device.screenHeight = 2400;
  device.safeAreaHeight = 2320;
  device.dpi = 420;
  EXPECT_EQ(BannerHeight(device, false), 135);
  EXPECT_EQ(BannerHeight(device, true), 244);
  device.dpi = 0;
  EXPECT_EQ(BannerHeight(device, false), 300);
}

TEST(AdsFront, LoadsAndShowsNothingWhileThePlayerIsAskedForConsent) {
  TestGame game = SettledGame({.freshInstall = true});
  EXPECT_FALSE(RewardedAd::IsAdReady());
  EXPECT_FALSE(game.IsShown("bannerAd"));
  game.Tap("consentAccept");
  game.Wait(0.5);
  EXPECT_TRUE(RewardedAd::IsAdReady());
  EXPECT_TRUE(game.IsShown("bannerAd"));

  // Consent can be asked for again later. The banner then goes, and a rewarded ad requested
  // meanwhile is neither shown nor reported.
  game.Do("Master.PressPrivacyButton");
  game.Do("Master.ShowCashBoostRV");
  game.Wait(6);
  EXPECT_FALSE(game.IsShown("bannerAd"));
  EXPECT_FALSE(game.IsShown("rewardedAd"));
  EXPECT_TRUE(game.Events("analytics", "rewarded_video").empty());
}

TEST(AdsFront, TriesAFailedLoadAgainEveryFiveSeconds) {
  // Declared before the game, because the callback holds a reference to it and the game is
  // destroyed first.
  int failures = 0;
  TestGame game = SettledGame({.services = R"({"ads": "noFill"})"});
  RewardedAd::Preload({.OnLoaded = nullptr, .OnLoadFailed = [&](const std::string&, int) { ++failures; }});
  game.Wait(12);
  // Twelve seconds hold three tries that are five seconds apart, for example at 0, 5 and 10.
  EXPECT_EQ(failures, 3);
}

// The starting values differ from everything that the test sends, so a field that was left alone
// can be told from one that was filled.
struct Remote {
  bool flag = false;
  int count = 7;
  int garbled = 7;
  int huge = 7;
  float ratio = 7;
  std::string word = "kept";
  std::string unset = "kept";

  // Pairs each remote key with the field to fill, passed by reference. Argument-dependent lookup
  // finds this friend through Remote; a field missing from the list would not be visited.
  friend void Members(auto& visit, Remote& remote) {
    visit("flag", remote.flag);
    visit("count", remote.count);
    visit("garbled", remote.garbled);
    visit("huge", remote.huge);
    visit("ratio", remote.ratio);
    visit("word", remote.word);
    visit("unset", remote.unset);
  }
};

TEST(RemoteData, FillsOnlyWhatIsSetAndReadableOnceTheSdkIsReady) {
  TestGame game(
      {.freshInstall = true, .locale = "de-DE", .services = R"({"remote": {"flag": "True", "count": " -3 ",
      "garbled": "1.5", "huge": "99999999999", "ratio": "1,5", "word": "new"}})"});
  Remote remote;
  AdMediation::LoadRemoteData(&remote);
  EXPECT_EQ(remote.count, 7);

  AdMediation::WhenInitialized([&] { AdMediation::LoadRemoteData(&remote); });
  game.Wait(0.2);
  EXPECT_TRUE(remote.flag);
  EXPECT_EQ(remote.count, -3);
  // Unreadable values keep the old one: "1.5" is no whole number, and 99999999999 is beyond a
  // 32-bit int. Spaces around -3 and the decimal comma in "1,5" are accepted.
  EXPECT_EQ(remote.garbled, 7);
  EXPECT_EQ(remote.huge, 7);
  EXPECT_EQ(remote.ratio, 1.5f);
  EXPECT_EQ(remote.word, "new");
  EXPECT_EQ(remote.unset, "kept");
}

}  // namespace
