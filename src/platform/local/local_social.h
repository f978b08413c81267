// The social network's stand-in. The login's outcome, the granted permissions and the friends come from
// "social" in services.json. A login lasts for the launch.
#pragma once

#include "platform/local/stand_in.h"
#include "platform/sdk/social.h"

class LocalSocial : public StandIn, public Social {
 public:
  explicit LocalSocial(const StandInContext& context);

  void Initialize(std::function<void()> done) override;
  bool IsInitialized() const override { return initialized_; }
  void ActivateApp() override { Reach(); }
  // There is no advertiser id to collect here.
  void SetAdvertiserIdCollection(bool /*enabled*/) override { Reach(); }
  void SetAutomaticEvents(bool enabled) override;

  void LogIn(const std::vector<std::string>& readPermissions, std::function<void()> done) override;
  void LogOut() override;
  bool IsLoggedIn() const override { return loggedIn_; }
  std::vector<std::string> GrantedPermissions() const override;

  void LogAppEvent(const std::string& name, std::optional<float> valueToSum, const Params& params) override;
  void GraphGet(const std::string& path, std::function<void(const GraphResult&)> done) override;
  void SendAppRequest(const std::string& message) override;

 private:
  bool acceptsLogin_;
  std::vector<std::string> permissions_;
  std::vector<std::string> friends_;
  bool initialized_ = false;
  bool collecting_ = true;
  bool loggedIn_ = false;
};
