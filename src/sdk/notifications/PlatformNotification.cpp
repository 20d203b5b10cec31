/*
 * Holds what the platforms share, the list of registrations and the loop that schedules it, and
 * the editor's notifier, which only writes log lines. The loop chooses between two methods that
 * each platform overrides, by whether the notification has a time of day or a delay. The editor's
 * overrides still call the base class, so its list behaves as on a device.
 */
#include "sdk/notifications/PlatformNotification.h"

#include <algorithm>

namespace pindra::sdk {

void PlatformNotification::CompleteNotification(const NotificationData& notificationData) {
    // Every field is compared, so an entry with the same identifier but another text stays. Of two
    // equal entries one remains, and without a match nothing happens.
    const auto first = std::ranges::find(_scheduledNotifications, notificationData);
    if (first != _scheduledNotifications.end())
        _scheduledNotifications.erase(first);
}

void PlatformNotification::ScheduleNotifications() {
    // The loop runs over the list itself, so the methods called here must not register, complete
    // or clear notifications, which would invalidate its iterators.
    for (const NotificationData& data : _scheduledNotifications) {
        if (data.spawnTime.isInTime)
            ScheduleInTimeNotification(data);
        else
            ScheduleAfterTimeNotification(data);
    }
}

Task<> EditorNotifications::RequestNotificationPermission() {
    _logger.Log("Notification permission granted");
    _isNotificationsAllowed = true;
    // Nothing is awaited here. This statement is what makes the function a coroutine.
    co_return;
}

void EditorNotifications::RegisterChannel(const Channel& channel) {
    _logger.Log("Notification Channel registered " + channel.identifier);
}

void EditorNotifications::RegisterNotification(const NotificationData& data) {
    _logger.Log("Notification registered " + data.identifier);
    // Without the base call the list would stay empty and ScheduleNotifications would have nothing
    // to go through.
    PlatformNotification::RegisterNotification(data);
}

void EditorNotifications::ClearNotifications() {
    PlatformNotification::ClearNotifications();
    _logger.Log("All Notifications cleared");
}

void EditorNotifications::ScheduleNotifications() {
    _logger.Log("Scheduling all Notifications");
    PlatformNotification::ScheduleNotifications();
}

void EditorNotifications::CancelNotification(const std::string& identifier) {
    _logger.Log("Notification canceled " + identifier);
}

void EditorNotifications::CancelNotifications() {
    _logger.Log("All Notifications canceled");
}

void EditorNotifications::ScheduleAfterTimeNotification(const NotificationData& data) {
    _logger.Log("Notification scheduled " + data.identifier);
}

void EditorNotifications::ScheduleInTimeNotification(const NotificationData& data) {
    _logger.Log("Notification in time scheduled " + data.identifier);
}

} // namespace pindra::sdk
