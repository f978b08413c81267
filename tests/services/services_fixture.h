// What the tests of the outside services share.
#pragma once

#include <string>
#include <vector>

#include "support/test_game.h"

// Longer than the services' start and the first flush of the events that waited for it.
inline constexpr double kServicesSettleSeconds = 3;

inline TestGame GameWithServices(std::string services = "{}") {
  TestGame game({.services = std::move(services)});
  game.Wait(kServicesSettleSeconds);
  game.ClearEvents();
  return game;
}

inline std::vector<std::string> NamesOf(const std::vector<SentEvent>& events) {
  std::vector<std::string> names;
  names.reserve(events.size());
  for (const SentEvent& event : events) names.push_back(event.name);
  return names;
}

// As "service/name", for the four services that need the player's consent.
inline std::vector<std::string> Tracked(const TestGame& game) {
  std::vector<std::string> tracked;
  for (const std::string service : {"analytics", "appAnalytics", "attribution", "social"}) {
    for (const SentEvent& event : game.Events(service)) tracked.push_back(service + "/" + event.name);
  }
  return tracked;
}
