// The generic reminder that calls the player back some hours after a pause.
#pragma once

#include <string>
#include <vector>

#include "services/notification_manager.h"

// Localization keys.
struct NotificationMessage {
  std::string title;
  std::string message;
};

class OVNotificationsManager : public Component {
 public:
  NotificationJob PushNotificationGeneric() const;

  std::vector<NotificationMessage> genericMessages;
  // In seconds.
  int timeBeforeNotification = 14'400;

 protected:
  void OnStart() override;
};
