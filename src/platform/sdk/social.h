// The social network: login, app events, graph requests and invites.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdk/event_params.h"

struct GraphResult {
  // The fields of each entry; none when the answer holds no list.
  std::optional<std::vector<Params>> list;
};

class Social {
 public:
  virtual ~Social() = default;

  virtual void Initialize(std::function<void()> done) = 0;
  virtual bool IsInitialized() const = 0;
  virtual void ActivateApp() = 0;
  virtual void SetAdvertiserIdCollection(bool enabled) = 0;
  virtual void SetAutomaticEvents(bool enabled) = 0;

  // `done` runs whether or not the player logged in.
  virtual void LogIn(const std::vector<std::string>& readPermissions, std::function<void()> done) = 0;
  virtual void LogOut() = 0;
  virtual bool IsLoggedIn() const = 0;
  // Those of the present access token.
  virtual std::vector<std::string> GrantedPermissions() const = 0;

  virtual void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                           const Params& params) = 0;
  virtual void GraphGet(const std::string& path, std::function<void(const GraphResult&)> done) = 0;
  virtual void SendAppRequest(const std::string& message) = 0;
};
