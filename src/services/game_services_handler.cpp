/*
 * Signs the player in to the platform's game services, submits achievements and scores, opens
 * their screens and reads back what has been unlocked. Requests first pass RequireSignIn; when
 * signed out they are given up, not queued, though a successful sign-in submits the achievements
 * for the player's level again. The answer to a submission ends in SubmitAchievementComplete,
 * which marks the achievement in Settings so that its unlock event is not logged again. Calls to
 * the platform run inside TryQuietly or TryAndReport.
 */
#include "services/game_services_handler.h"

#include <algorithm>

#include "core/master.h"
#include "progression/achievement_system.h"
#include "services/delta_dna_handler.h"
#include "services/sdk_call.h"

namespace {

using Achievements = std::vector<PlatformAchievement>;

// The Settings key that marks an achievement as reported. It is built from the name, so a renamed
// achievement loses its mark.
std::string ReportedKey(AchievementNames name) { return "ACHIEVEMENT_" + ToUpper(NameOf(name)); }

// Starts a sign-in when the answer is no.
bool RequireSignIn() {
  if (Sdk<GameServices>().IsSignedIn()) return true;
  GameServicesHandler::LogIn();
  return false;
}

// The function is taken by value so that it lives in the coroutine's own frame; a reference could
// dangle by the time the frame ends.
Sequence AnswerAtEndOfFrame(std::function<void()> answer) {
  co_await EndOfFrame();
  answer();
}

// Copies the platform's view into the game's achievements and refreshes their rows. Achievements
// whose store ID the game does not know are skipped.
void ShowPulledProgress(const Achievements& loaded) {
  AchievementSystem& system = *AchievementSystem::instance;
  for (const PlatformAchievement& pulled : loaded) {
    Orvia::OrviaAchievement* achievement = system.GetAchievementByStoreID(pulled.id);
    if (achievement == nullptr) continue;
    // The platform's answer wins both ways: it can also turn a locally completed achievement back
    // to incomplete.
    achievement->complete = pulled.completed;
    // An achievement may have no row at the moment; then just its data changes.
    if (OVAchievementEntry* entry = system.GetAchievementEntry(achievement->achievementName))
      entry->SetUp(achievement);
  }
}

}  // namespace

void GameServicesHandler::OnCreate() { BecomeInstance(instance); }

// Starts the first sign-in of a launch. Initialized tells that it was tried, not that it
// succeeded; after a failure, the next request that needs the service tries again.
void GameServicesHandler::Initialize() {
  if (Initialized) return;
  LogIn();
  Initialized = true;
}

void GameServicesHandler::LogIn() {
  TryQuietly([] { Sdk<GameServices>().SignIn(LoginComplete); });
}

void GameServicesHandler::LoginComplete(bool success) {
  DeltaDNAHandler::LogEvent(EventInfo{"social_login",
                                      {{"player_level", Master::PlayerLevel()},
                                       {"social_login_success", success},
                                       {"social_login_platform", "google"}}});
  // Set on failure as well, and also when a request started the sign-in before Initialize ran.
  Initialized = true;
  // The levels reached while signed out, at the load above all, are earned now.
  if (success) Master::SubmitLevelAchievements(Master::PlayerLevel());
}

// The span points at the parameter and is valid for this call only. Submit copies each name into
// its callback, which may run later.
void GameServicesHandler::SubmitAchievement(AchievementNames name) { SubmitAchievements({&name, 1}); }

void GameServicesHandler::SubmitAchievements(std::span<const AchievementNames> names) {
  if (names.empty()) return;
  TryQuietly([names] {
    if (!RequireSignIn()) return;
    for (const AchievementNames name : names) Submit(name);
  });
}

void GameServicesHandler::Submit(AchievementNames name) {
  // Set before the request goes out, so it names the last achievement tried, whatever the outcome.
  LastAchievementName = name;
  Sdk<GameServices>().SubmitAchievement(NameOf(name), [name](bool success, GameServicesError error) {
    SubmitAchievementComplete(name, success, error);
  });
}

void GameServicesHandler::SubmitAchievementComplete(AchievementNames name, bool success,
                                                    GameServicesError error) {
  if (!success)
    return Log::Error("Achievement failed to submit: " + std::string(GameServicesErrorName(error)));
  // Either the platform already had the achievement or this device has already logged the unlock,
  // so a repeated submission ends here without a second event.
  if (error == GameServicesError::AlreadySubmitted || CheckAchievementUnlocked(name)) return;
  try {
    DeltaDNAHandler::LogEvent(EventInfo{"achievement_unlocked",
                                        {{"player_level", Master::PlayerLevel()},
                                         {"achievement_id", std::string(NameOf(name))},
                                         {"achievement_type", "complete"}}});
    // Marked after the event is logged: if logging throws, the mark stays unset and a later
    // submission can try the event again.
    Settings::SetInt(ReportedKey(name), 1);
  } catch (const std::exception& exception) {
    DeltaDNAHandler::LogError(Describe(exception, ": "));
  }
}

bool GameServicesHandler::CheckAchievementUnlocked(AchievementNames name) {
  return Settings::GetInt(ReportedKey(name)) == 1;
}

void GameServicesHandler::SubmitScore(std::int64_t score, LeaderboardNames board) {
  // Indexed by the enum's value. A new board needs its name here in the same position, or at()
  // throws.
  static constexpr std::array<std::string_view, 1> kBoardNames = {"HighestLevel"};
  TryQuietly([score, board] {
    if (!RequireSignIn()) return;
    Sdk<GameServices>().SubmitScore(score, kBoardNames.at(static_cast<std::size_t>(board)),
                                    SubmitScoreComplete);
  });
}

void GameServicesHandler::SubmitScoreComplete(bool success, GameServicesError error) {
  if (!success) Log::Error("Score failed to submit: " + std::string(GameServicesErrorName(error)));
}

void GameServicesHandler::ShowLeaderboards() {
  TryQuietly([] {
    if (!RequireSignIn()) return;
    Sdk<GameServices>().ShowLeaderboards();
    // Reached only when the call above has not thrown, so a screen that failed to open is not
    // counted.
    DeltaDNAHandler::LogEvent(EventInfo{"leaderboard",
                                        {{"player_level", Master::PlayerLevel()},
                                         {"add_friend_click", 0},
                                         {"change_page_cnt", 0},
                                         {"friend_cnt", 0}}});
  });
}

void GameServicesHandler::ShowAchievements() {
  TryAndReport([] {
    if (!RequireSignIn()) return;
    Sdk<GameServices>().ShowAchievements();
    DeltaDNAHandler::LogEvent(EventInfo{
        "achievement_board", {{"player_level", Master::PlayerLevel()}, {"achievement_duration", 0}}});
  });
}

void GameServicesHandler::CheckAchievementUnlocked(const std::string& achievementID,
                                                   UnlockedCallback callback) {
  const auto answer = [self = Handle<GameServicesHandler>(this), achievementID,
                       callback = std::move(callback)](const Achievements& loaded) {
    const auto found = std::ranges::find(loaded, achievementID, &PlatformAchievement::id);
    // The entry is copied out because the callback runs at the end of the frame, when the loaded
    // list may be gone. An ID that is not in the list is answered with false and no achievement.
    const auto achievement = found == loaded.end() ? std::nullopt : std::optional(*found);
    if (!self) return;
    // Still the answer to the player's tap, when a tap asked.
    self->StartSequence(AnswerAtEndOfFrame(TapGuard::AnsweringNow(
        [callback, achievement] { callback(achievement && achievement->completed, achievement); })));
  };
  TryAndReport([&answer] {
    if (RequireSignIn()) Sdk<GameServices>().LoadAchievements(answer);
  });
}

void GameServicesHandler::RefreshAchievementListWithPulledAchievementProgress() {
  TryAndReport([] {
    if (RequireSignIn() && AchievementSystem::instance)
      Sdk<GameServices>().LoadAchievements(ShowPulledProgress);
  });
}
