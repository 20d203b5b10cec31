/*
 * Passes the game's calls on to one platform notifier and tells listeners about registering,
 * clearing and scheduling. Each event is raised after the notifier has done its part, so a
 * listener sees the new state.
 */
#include "sdk/notifications/NotificationPresenter.h"

namespace pindra::sdk {

void NotificationPresenter::RequestNotificationPermission() {
    // Nobody waits for this task. Until the answer arrives, registrations go by the permission
    // flag as it stood before.
    _platformNotification->RequestNotificationPermission().Forget();
}

void NotificationPresenter::RegisterChannel(const Channel& channel) {
    _platformNotification->RegisterChannel(channel);
}

void NotificationPresenter::RegisterNotification(const NotificationData& notificationData) {
    // Returning here also skips the event, so listeners hear only of notifications that were
    // passed on. Permission is checked at this point and not again in ScheduleNotifications.
    if (!_platformNotification->IsNotificationsAllowed())
        return;

    _platformNotification->RegisterNotification(notificationData);
    if (_logger)
        _logger->Log("Notification Enabled -> " + notificationData.identifier);
    NotificationRegistered.Raise(notificationData);
}

void NotificationPresenter::CompleteNotification(const NotificationData& notificationData) {
    _platformNotification->CompleteNotification(notificationData);
}

void NotificationPresenter::ClearNotifications() {
    _platformNotification->ClearNotifications();
    NotificationsCleared.Raise();
}

void NotificationPresenter::CancelScheduledNotification(const std::string& identifier) {
    _platformNotification->CancelNotification(identifier);
}

void NotificationPresenter::CancelScheduledNotifications() {
    _platformNotification->CancelNotifications();
}

void NotificationPresenter::ScheduleNotifications() {
    _platformNotification->ScheduleNotifications();
    // Raised even if the list was empty.
    NotificationsScheduled.Raise();
}

} // namespace pindra::sdk
