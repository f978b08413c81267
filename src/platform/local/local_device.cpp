#include "platform/local/local_device.h"

#include <array>

#include "platform/local/system_look.h"

namespace look = system_look;

void LocalHaptics::Play(HapticKind kind) {
  constexpr std::array kNames = {"Selection",    "Success",     "Warning",     "Failure",    "LightImpact",
                                 "MediumImpact", "HeavyImpact", "RigidImpact", "SoftImpact", "None"};
  Reach();
  Record(kNames.at(static_cast<std::size_t>(kind)));
}

void LocalHaptics::StartContinuous(float intensity, float sharpness, float duration) {
  Reach();
  Record("startContinuous", {{"intensity", intensity}, {"sharpness", sharpness}, {"duration", duration}});
}

void LocalHaptics::StopContinuous() {
  Reach();
  Record("stopContinuous");
}

void LocalLinks::Open(const std::string& url) {
  Reach();
  Record("open", {{"url", url}});
  if (desktop_.openLink) desktop_.openLink(url);
}

void LocalNotifications::Schedule(const LocalNotification& notification) {
  Reach();
  const double seconds = notification.delay.TotalSeconds();
  Record("schedule", {{"title", notification.title}, {"message", notification.message}, {"delay", seconds}});
  if (desktop_.scheduleNotice) desktop_.scheduleNotice(notification.title, notification.message, seconds);
}

void LocalNotifications::CancelAll() {
  Reach();
  Record("cancelAll");
  if (desktop_.cancelNotices) desktop_.cancelNotices();
}

LocalReview::LocalReview(const StandInContext& context)
    : StandIn(context, "review"),
      available_(ReadChoice(context.config, "review", {"ok", "unavailable"}) == "ok") {}

void LocalReview::RequestFlow(std::function<void(const ReviewFlow&)> done) {
  Reach();
  const ReviewFlow flow = available_ ? ReviewFlow{"", "local"} : ReviewFlow{"unavailable", ""};
  Answer([done = std::move(done), flow] { done(flow); });
}

void LocalReview::LaunchFlow(const std::string& ticket, std::function<void()> done) {
  Reach();
  Record("launch", {{"ticket", ticket}});
  ShowPrompt();
  Answer(std::move(done));
}

void LocalReview::ShowPrompt() {
  constexpr int kStars = 5;
  constexpr float kStarSize = 110;
  constexpr float kPromptSeconds = 8;
  const std::string title =
      look::Words("Enjoying ", "Gefällt dir ") + Application::Device().productName + "?";
  Node& body = look::ShowNotice(node(), title, kPromptSeconds);
  // The store decides when it comes, so no tap of the player's asked for it, even one that it answers.
  body.GetInParents<TapGuard>()->OpenedUnasked();
  Node& row = body.AddChild("stars", Centered(kStars * kStarSize, kStarSize));
  for (int stars = 1; stars <= kStars; ++stars) {
    Node& star = row.AddChild("star" + std::to_string(stars), Fill().Column(stars - 1, kStars));
    star.AddChild("picture", Fill(14)).Add<Image>(Sprite("ui/star"));
    star.Add<Button>().onClick.Subscribe(*this, [this, stars] { Rate(stars); });
  }
}

void LocalReview::Rate(int stars) {
  constexpr float kThanksSeconds = 2;
  Record("rate", {{"stars", stars}});
  Node& body = look::ShowNotice(node(), look::Words("Thank you!", "Danke!"), kThanksSeconds);
  look::Label(body, "message",
              look::Words("Your rating stays on this device.", "Deine Bewertung bleibt auf diesem Gerät."),
              look::Body().Colored(look::kSurface).Centered(), Fill());
}
