// Reminders while the game is in the background: each scheduler gives one on pause, and a resume cancels all.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/persistent.h"
#include "platform/engine/engine.h"

struct NotificationJob {
  std::string title;
  std::string message;
  TimeSpan delay;
};

class NotificationManager : public MonoSingleton<NotificationManager> {
 public:
  using NotificationScheduler = std::function<NotificationJob()>;

  // A component has one scheduler, which ends with it. Registering again changes nothing.
  void RegisterScheduler(const Component& owner, NotificationScheduler scheduler);
  // True when it had one.
  bool UnregisterScheduler(const Component& owner);

  void Schedule(const NotificationJob& job) const;
  void CancelAllNotifications() const;
  void RequestPermission();

  bool hasRequestedPermission = false;

 protected:
  void OnPause() override;
  void OnResume() override;

 private:
  struct Registration {
    Handle<const Component> owner;
    NotificationScheduler scheduler;
  };

  std::vector<Registration> notificationSchedulers_;
};
