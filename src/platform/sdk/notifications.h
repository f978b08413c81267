// The device's local notifications.
#pragma once

#include <string>

#include "platform/engine/geometry.h"
#include "platform/engine/time.h"

struct LocalNotification {
  // A span of time, not a time of day, so the caller works out how far off the moment is.
  TimeSpan delay;
  std::string title;
  std::string message;
  std::string largeIcon;
  std::string smallIcon;
  Color smallIconColor;
};

class Notifications {
 public:
  virtual ~Notifications() = default;

  virtual void Schedule(const LocalNotification& notification) = 0;
  // Schedule gives back no id, so a single notification cannot be withdrawn on its own.
  virtual void CancelAll() = 0;
};
