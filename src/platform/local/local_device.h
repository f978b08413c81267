// The stand-ins of what a phone offers by itself: haptics, links, notifications and the review prompt.
#pragma once

#include "platform/local/stand_in.h"
#include "platform/sdk/haptics.h"
#include "platform/sdk/links.h"
#include "platform/sdk/notifications.h"
#include "platform/sdk/review.h"

class LocalHaptics : public StandIn, public Haptics {
 public:
  // The name given to StandIn selects this service's fault, read from "faults/haptics", and labels
  // what it records in the journal.
  explicit LocalHaptics(const StandInContext& context) : StandIn(context, "haptics") {}

  void Play(HapticKind kind) override;
  void StartContinuous(float intensity, float sharpness, float duration) override;
  void StopContinuous() override;
};

class LocalLinks : public StandIn, public Links {
 public:
  explicit LocalLinks(const StandInContext& context) : StandIn(context, "links"), desktop_(context.desktop) {}

  void Open(const std::string& url) override;

 private:
  // A copy, because the context holds the hooks by reference. A hook may be unset, and calling an
  // empty std::function throws std::bad_function_call, so test openLink before using it.
  DesktopHooks desktop_;
};

class LocalNotifications : public StandIn, public Notifications {
 public:
  explicit LocalNotifications(const StandInContext& context)
      : StandIn(context, "notifications"), desktop_(context.desktop) {}

  void Schedule(const LocalNotification& notification) override;
  void CancelAll() override;

 private:
  // Copied for the same reason as in LocalLinks. Scheduling and cancelling are separate hooks, so
  // test the one about to be called.
  DesktopHooks desktop_;
};

class LocalReview : public StandIn, public Review {
 public:
  explicit LocalReview(const StandInContext& context);

  void RequestFlow(std::function<void(const ReviewFlow&)> done) override;
  void LaunchFlow(const std::string& ticket, std::function<void()> done) override;

 private:
  void ShowPrompt();
  void Rate(int stars);

  bool available_;
};
