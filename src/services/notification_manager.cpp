/*
 * Keeps one scheduler for each component, asks it for a notification when the game pauses and
 * cancels all notifications on resume. A registration whose component is gone stays in the list
 * but is skipped.
 */
#include "services/notification_manager.h"

#include <algorithm>

#include "platform/sdk/notifications.h"
#include "services/sdk_call.h"

void NotificationManager::RegisterScheduler(const Component& owner, NotificationScheduler scheduler) {
  // Owners are compared by address, so two components of the same class count as two owners.
  const auto isOwners = [&owner](const Registration& known) { return known.owner.Get() == &owner; };
  if (std::ranges::any_of(notificationSchedulers_, isOwners)) return;
  notificationSchedulers_.push_back({owner, std::move(scheduler)});
}

bool NotificationManager::UnregisterScheduler(const Component& owner) {
  const auto isOwners = [&owner](const Registration& known) { return known.owner.Get() == &owner; };
  return std::erase_if(notificationSchedulers_, isOwners) > 0;
}

void NotificationManager::Schedule(const NotificationJob& job) const {
  // A scheduler can decline by returning a job with a zero or negative delay.
  if (job.delay <= TimeSpan()) return;
  TryAndReport([&] {
    Sdk<Notifications>().Schedule({.delay = job.delay,
                                   .title = job.title,
                                   .message = job.message,
                                   .largeIcon = "app",
                                   .smallIcon = "bell",
                                   .smallIconColor = kBlack});
  });
}

void NotificationManager::CancelAllNotifications() const {
  TryAndReport([] { Sdk<Notifications>().CancelAll(); });
}

void NotificationManager::RequestPermission() { hasRequestedPermission = true; }

void NotificationManager::OnPause() {
  // A scheduler may register or unregister another.
  const std::vector<Registration> registrations = notificationSchedulers_;
  for (const Registration& registration : registrations) {
    // The owner is tested at its turn, since an earlier scheduler may have ended it. Each one is
    // guarded separately so that a failure does not cost the others their reminder.
    if (registration.owner) Guarded([&] { Schedule(registration.scheduler()); });
  }
}

void NotificationManager::OnResume() { CancelAllNotifications(); }
