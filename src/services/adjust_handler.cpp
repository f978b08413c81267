/*
 * Passes events to the attribution service, holding them until the service has started and the
 * player has answered on consent. Both public ways in, SendEvent and Track, end in the private
 * Track, which either holds the event or hands it over. SendHeld runs after the start and after
 * each consent change, so whichever condition is met last releases the held events, or drops them
 * after a refusal.
 */
#include "services/adjust_handler.h"

#include "services/consent.h"
#include "services/sdk_call.h"

// Gives out pointers to the static fields rather than copies, so a token written through the map
// is the one that callers of SendEvent read.
std::map<std::string, AdjustHandler::Token*> AdjustHandler::Milestones() {
  return {
      {"level_complete_10", &level_complete_10},     {"level_complete_15", &level_complete_15},
      {"level_complete_20", &level_complete_20},     {"level_complete_30", &level_complete_30},
      {"mission_complete_5", &mission_complete_5},   {"mission_complete_10", &mission_complete_10},
      {"mission_complete_15", &mission_complete_15}, {"mission_complete_20", &mission_complete_20},
      {"mission_complete_30", &mission_complete_30}, {"home_upgrade_3", &home_upgrade_3},
      {"home_upgrade_5", &home_upgrade_5},           {"home_upgrade_10", &home_upgrade_10},
      {"furniture_upgrade_3", &furniture_upgrade_3}, {"furniture_upgrade_5", &furniture_upgrade_5},
      {"furniture_upgrade_7", &furniture_upgrade_7}, {"luxury_bought_1", &luxury_bought_1},
      {"luxury_bought_3", &luxury_bought_3},         {"luxury_bought_5", &luxury_bought_5},
      {"business_open_1", &business_open_1},
  };
}

void AdjustHandler::Init(AttributionEnvironment environment) {
  TryAndReport([environment] {
    Sdk<Attribution>().Start({.appToken = appToken,
                              .environment = environment,
                              .logLevel = AttributionConfig::LogLevel::Info,
                              .sendInBackground = true,
                              .launchDeferredDeeplink = true,
                              .onDeferredDeeplink = DeferredDeeplinkCallback},
                             [] {
                               // Must be set before SendHeld, which returns at once while it is
                               // false.
                               started_ = true;
                               SendHeld();
                             });
  });
  // Only a stored refusal needs passing on.
  if (!Consent::Stored().analytics) SetConsent(false);
}

void AdjustHandler::SetConsent(bool consentGiven) {
  TryQuietly([consentGiven] { Sdk<Attribution>().SetTracking(consentGiven); });
  // Decides by the stored consent, not by the argument, so a new answer must be stored before
  // SetConsent is called.
  SendHeld();
}

void AdjustHandler::SendEvent(const std::string& eventToken, const std::vector<EventParams>& parameters) {
  if (HasOptedOut()) return;
  Params texts;
  for (const EventParams& parameter : parameters) texts.push_back({parameter.key, parameter.value});
  Track({eventToken, std::move(texts), /*failureIsError=*/true});
}

void AdjustHandler::Track(std::string eventToken, Params texts) {
  Track({std::move(eventToken), std::move(texts)});
}

void AdjustHandler::Track(Tracked event) {
  // The whole record is held, so its failureIsError still applies when it is released later.
  if (!started_ || AwaitsConsent()) return held_->Hold(std::move(event));
  const auto track = [&event] {
    // Moves the contents out of the event, so this may run only once; just one of the branches
    // below calls it.
    Sdk<Attribution>().TrackEvent(std::move(event.token), std::move(event.texts));
  };
  // The kit's forwarder would otherwise report every failure of its own events.
  if (event.failureIsError) {
    TryAndReport(track);
  } else {
    TryQuietly(track);
  }
}

void AdjustHandler::SendHeld() {
  if (!started_ || AwaitsConsent()) return;
  if (!Consent::Stored().analytics) return held_->Drop();
  // Both conditions hold by now, so Track sends these instead of holding them again.
  held_->Release([](Tracked event) { Track(std::move(event)); });
}

void AdjustHandler::DeferredDeeplinkCallback(const std::string& deeplinkURL) {
  Log::Info("Deeplink URL: " + deeplinkURL);
}
