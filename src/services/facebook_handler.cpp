/*
 * Wraps the social network's service: starting it, applying consent, logging app events, and login
 * with its permissions. Init leads to Activate, which applies the stored consent, and that in turn
 * flushes the events held so far. LogEvent holds an event until the service is initialized and
 * consent is answered.
 */
#include "services/facebook_handler.h"

#include <algorithm>
#include <utility>

#include "core/master.h"
#include "services/consent.h"
#include "services/delta_dna_handler.h"
#include "services/sdk_call.h"
#include "ui/ui_handler.h"

namespace {

constexpr const char* kProfilePermission = "gaming_profile";
constexpr const char* kEmailPermission = "email";
constexpr const char* kFriendsPermission = "user_friends";

void RefreshLoginButton() {
  if (UIHandler::instance) UIHandler::instance->UpdateFacebookLoginButtonText();
}

}  // namespace

void FacebookHandler::Init() {
  TryAndReport([] {
    // A service that is already initialized is only activated again.
    if (IsInitialized()) return Activate();
    Sdk<Social>().Initialize([] {
      Activate();
      FlushOverflow();
    });
  });
}

bool FacebookHandler::IsInitialized() { return Sdk<Social>().IsInitialized(); }

void FacebookHandler::Activate() {
  Sdk<Social>().ActivateApp();
  const Consent consent = Consent::Stored();
  SetConsent(consent.ads, consent.analytics);
}

void FacebookHandler::SetConsent(bool adsConsent, bool analyticsConsent) {
  // An answer given before the start is not lost, as Activate applies the stored consent later.
  if (!IsInitialized()) return;
  TryAndReport([&] {
    Sdk<Social>().SetAdvertiserIdCollection(adsConsent);
    Sdk<Social>().SetAutomaticEvents(analyticsConsent);
  });
  // Goes by the stored consent rather than the arguments, so the answer has to be stored first.
  FlushOverflow();
}

void FacebookHandler::LogEvent(const std::string& eventName, float sumValue, const Params& parameters) {
  if (HasOptedOut()) return;
  if (!IsInitialized() || AwaitsConsent()) return fBEventOverflow->Hold({eventName, sumValue, parameters});
  // A sum of 0 means the event has no value and is sent without one, while 2.5 is sent as 2.5.
  const std::optional<float> valueToSum = sumValue != 0 ? std::optional(sumValue) : std::nullopt;
  TryAndReport([&] { Sdk<Social>().LogAppEvent(eventName, valueToSum, parameters); });
}

void FacebookHandler::FlushOverflow() {
  if (!IsInitialized() || AwaitsConsent()) return;
  if (!Consent::Stored().analytics) return fBEventOverflow->Drop();
  // LogEvent repeats its checks, which pass by now, so the events are not held again.
  fBEventOverflow->Release(
      [](const FBEvent& event) { LogEvent(event.eventName, event.sumValue, event.parameters); });
}

bool FacebookHandler::LoggedIn() { return Sdk<Social>().IsLoggedIn(); }

void FacebookHandler::LogInButton() {
  if (LoggedIn()) {
    LogOut();
  } else {
    LogIn();
  }
}

void Master::FacebookLoginButton() { FacebookHandler::LogInButton(); }

void FacebookHandler::LogIn() {
  TryAndReport([] { Sdk<Social>().LogIn({kProfilePermission, kEmailPermission}, AuthCallback); });
  // Refreshes at once; AuthCallback does so again when the login has been answered.
  RefreshLoginButton();
}

void FacebookHandler::AuthCallback() {
  const bool success = LoggedIn();
  if (success) {
    CurrentPermissions = Sdk<Social>().GrantedPermissions();
  } else {
    Log::Info("User cancelled login");
  }
  RefreshLoginButton();
  // Sent for either outcome, with the flag telling them apart.
  DeltaDNAHandler::LogEvent(EventInfo{"social_login",
                                      {{"player_level", Master::PlayerLevel()},
                                       {"social_login_success", success},
                                       {"social_login_platform", "facebook"}}});
}

void FacebookHandler::LogOut() {
  // Cleared before the service is called, so the permission checks turn false even if its logout
  // fails.
  CurrentPermissions->clear();
  TryAndReport([] { Sdk<Social>().LogOut(); });
  if (UIHandler::instance) UIHandler::instance->Message("MESSAGE_FB_LOGOUT", 1);
  RefreshLoginButton();
}

bool FacebookHandler::HasPermission(std::string_view permission) {
  // False before the first successful login, while the list is empty.
  return std::ranges::count(*CurrentPermissions, permission) > 0;
}

bool FacebookHandler::HasGameProfilePermissions() { return HasPermission(kProfilePermission); }

bool FacebookHandler::HasEmailPermissions() { return HasPermission(kEmailPermission); }

bool FacebookHandler::HasFriendsPermissions() { return HasPermission(kFriendsPermission); }

void FacebookHandler::GetFriends(std::function<void(const GraphResult&)> callback) {
  // Returns without calling the callback, so a caller must not count on getting an answer.
  if (!IsInitialized() || !HasFriendsPermissions() || !LoggedIn()) return;
  TryAndReport([&callback] { Sdk<Social>().GraphGet("/me/friends", std::move(callback)); });
}

void FacebookHandler::InviteFriends() {
  if (!IsInitialized() || !LoggedIn()) return;
  TryAndReport(
      [] { Sdk<Social>().SendAppRequest("Come join me in " + Application::Device().productName + "!"); });
}
