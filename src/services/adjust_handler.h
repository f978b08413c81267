// The attribution service's wrapper: `AdjustHandler::SendEvent(AdjustHandler::level_complete_10)`.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/sdk/attribution.h"
#include "services/held_events.h"

class AdjustHandler {
 public:
  struct EventParams {
    std::string key;
    std::string value;
  };
  // Filled from the content.
  using Token = PerLaunch<std::string>;

  inline static Token appToken;
  inline static Token level_complete_10, level_complete_15, level_complete_20, level_complete_30;
  inline static Token mission_complete_5, mission_complete_10, mission_complete_15, mission_complete_20,
      mission_complete_30;
  inline static Token home_upgrade_3, home_upgrade_5, home_upgrade_10;
  inline static Token furniture_upgrade_3, furniture_upgrade_5, furniture_upgrade_7;
  inline static Token luxury_bought_1, luxury_bought_3, luxury_bought_5;
  inline static Token business_open_1;

  // Every milestone's token, by the name of its field.
  static std::map<std::string, Token*> Milestones();

  static void Init(AttributionEnvironment environment);
  // Also sends what waited for the player's answer, or drops it after a refusal.
  static void SetConsent(bool consentGiven);
  static void SendEvent(const std::string& eventToken, const std::vector<EventParams>& parameters = {});
  static void DeferredDeeplinkCallback(const std::string& deeplinkURL);

  // The publisher kit's forwarder. Like every event of the service, it waits for the start and for the
  // player's answer on consent; only the service's tracking switch keeps it back after that. A failure of the
  // service is a warning, where one of SendEvent's is an error.
  static void Track(std::string eventToken, Params texts);

 private:
  struct Tracked {
    std::string token;
    Params texts;
    bool failureIsError = false;
  };

  static void Track(Tracked event);
  static void SendHeld();

  inline static PerLaunch<bool> started_{false};
  inline static PerLaunch<HeldEvents<Tracked>> held_;
};
