/*
 * Registers a scheduler at the start that picks one of the messages at random on each pause and
 * looks up its texts.
 */
#include "services/ov_notifications_manager.h"

#include "core/localization.h"

void OVNotificationsManager::OnStart() {
  // Capturing this is sound because the manager skips schedulers whose owner is gone.
  NotificationManager::instance()->RegisterScheduler(*this, [this] { return PushNotificationGeneric(); });
}

NotificationJob OVNotificationsManager::PushNotificationGeneric() const {
  const NotificationMessage& reminder = Random::Pick(genericMessages);
  return {.title = LocalizationUtils::Get(reminder.title),
          .message = LocalizationUtils::Get(reminder.message),
          .delay = TimeSpan::FromSeconds(timeBeforeNotification)};
}
