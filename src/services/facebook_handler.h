// The social network's wrapper: its start under the player's consent, login, app events, friends and invites.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/sdk/social.h"
#include "services/held_events.h"

class FacebookHandler {
 public:
  // Granted at the last login of this launch.
  inline static PerLaunch<std::vector<std::string>> CurrentPermissions;

  static void Init();
  static bool IsInitialized();
  // Also sends what waited for the player's answer, or drops it after a refusal.
  static void SetConsent(bool adsConsent, bool analyticsConsent);
  // Waits for the start and for the player's answer on consent.
  static void LogEvent(const std::string& eventName, float sumValue, const Params& parameters);

  static bool LoggedIn();
  static void LogInButton();
  static void LogIn();
  static void LogOut();
  static bool HasGameProfilePermissions();
  static bool HasEmailPermissions();
  static bool HasFriendsPermissions();

  static void GetFriends(std::function<void(const GraphResult&)> callback);
  static void InviteFriends();

 private:
  struct FBEvent {
    std::string eventName;
    float sumValue = 0;
    Params parameters;
  };

  static void Activate();
  static void FlushOverflow();
  static void AuthCallback();
  static bool HasPermission(std::string_view permission);

  inline static PerLaunch<HeldEvents<FBEvent>> fBEventOverflow;
};
