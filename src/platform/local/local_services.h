// Puts the offline stand-in of every outside service in place for one launch.
#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "platform/local/journal.h"

class Node;

// What the stand-ins may ask of a real desktop. A headless host leaves these unset.
struct DesktopHooks {
  std::function<void(const std::string& url)> openLink;
  // The host counts the seconds itself, so a notice also appears while the app is paused.
  std::function<void(const std::string& title, const std::string& message, double seconds)> scheduleNotice;
  std::function<void()> cancelNotices;
};

// What each stand-in is made with. It adds itself as a component under `root` and provides its interface.
struct StandInContext {
  Node& root;
  Journal& journal;
  // services.json with the command line's file merged over it; valid only while installing.
  const nlohmann::json& config;
  const DesktopHooks& desktop;
};

// Throws std::runtime_error, naming the key, for a value of the configuration that no stand-in knows.
void InstallLocalServices(const StandInContext& context);
