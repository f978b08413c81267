/*
 * Plays the social network from configured values and three flags: initialized_, collecting_ and
 * loggedIn_. Initialize has to be answered before a login can succeed or an event is recorded.
 * Friends and app requests in turn need the login.
 */
#include "platform/local/local_social.h"

#include "platform/local/system_look.h"

LocalSocial::LocalSocial(const StandInContext& context)
    : StandIn(context, "social"),
      acceptsLogin_(ReadChoice(context.config, "social/login", {"accepted", "cancelled"}) == "accepted"),
      permissions_(ReadTexts(context.config, "social/permissions")),
      friends_(ReadTexts(context.config, "social/friends")) {}

void LocalSocial::Initialize(std::function<void()> done) {
  Reach();
  NoteStart();
  Answer([this, done = std::move(done)] {
    initialized_ = true;
    done();
  });
}

void LocalSocial::SetAutomaticEvents(bool enabled) {
  Reach();
  collecting_ = enabled;
}

void LocalSocial::LogIn(const std::vector<std::string>& /*readPermissions*/, std::function<void()> done) {
  Reach();
  Answer([this, done = std::move(done)] {
    // A login answered before the start has been answered fails like a cancelled one. done carries
    // no outcome, so the caller has to ask IsLoggedIn.
    loggedIn_ = initialized_ && acceptsLogin_;
    done();
  });
}

void LocalSocial::LogOut() {
  Reach();
  loggedIn_ = false;
}

std::vector<std::string> LocalSocial::GrantedPermissions() const {
  return loggedIn_ ? permissions_ : std::vector<std::string>();
}

void LocalSocial::LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                              const Params& params) {
  Reach();
  // Events that come too early or while collecting is off are dropped, not queued for later.
  if (!initialized_ || !collecting_) return;
  Params recorded = params;
  if (valueToSum) recorded.push_back({"valueToSum", *valueToSum});
  Record(name, std::move(recorded));
}

void LocalSocial::GraphGet(const std::string& path, std::function<void(const GraphResult&)> done) {
  Reach();
  GraphResult result;
  if (loggedIn_ && path == "/me/friends") {
    // An engaged list tells an empty list of friends from a request that got nothing, where it
    // stays unset. The result is settled at the call, so a logout before the answer does not
    // change it.
    result.list.emplace();
    for (const std::string& name : friends_) result.list->push_back({{"name", name}});
  }
  Answer([done = std::move(done), result] { done(result); });
}

void LocalSocial::SendAppRequest(const std::string& message) {
  namespace look = system_look;
  constexpr float kNoticeSeconds = 4;
  Reach();
  if (!loggedIn_) return;
  Record("appRequest", {{"message", message}});
  Node& body = look::ShowNotice(node(), look::Words("Your invitation", "Deine Einladung"), kNoticeSeconds);
  look::Label(body, "message", message, look::Body().Colored(look::kSurface).Centered(), Fill());
}
