#pragma once

#include "engine/async/Task.h"
#include "sdk/notifications/ConsoleLogger.h"
#include "sdk/notifications/NotificationData.h"

#include <vector>

namespace pindra::sdk {

// Keeps the registered notifications, in memory, and hands them to one platform.
class PlatformNotification : public Trackable {
public:
    // True until a permission request says otherwise.
    bool IsNotificationsAllowed() const { return _isNotificationsAllowed; }

    // It may throw, which leaves the permission as it was.
    virtual Task<> RequestNotificationPermission() = 0;
    void TreatPermissionAsDenied() { _isNotificationsAllowed = false; }

    virtual void RegisterChannel(const Channel& channel) = 0;

    // These three touch only the list, not what is scheduled.
    virtual void RegisterNotification(const NotificationData& data) { _scheduledNotifications.push_back(data); }
    virtual void ClearNotifications() { _scheduledNotifications.clear(); }
    void CompleteNotification(const NotificationData& notificationData);

    // All on the list, which stays: a second call schedules them all again.
    virtual void ScheduleNotifications();

    // The last one scheduled under that identifier.
    virtual void CancelNotification(const std::string& identifier) = 0;
    virtual void CancelNotifications() = 0;

protected:
    virtual void ScheduleAfterTimeNotification(const NotificationData& data) = 0;
    virtual void ScheduleInTimeNotification(const NotificationData& data) = 0;

    ConsoleLogger _logger;
    bool _isNotificationsAllowed = true;

private:
    std::vector<NotificationData> _scheduledNotifications;
};

class AndroidNotifications final : public PlatformNotification {
public:
    Task<> RequestNotificationPermission() override;
    void RegisterChannel(const Channel& channel) override;
    void CancelNotification(const std::string& identifier) override;
    void CancelNotifications() override;

private:
    void ScheduleAfterTimeNotification(const NotificationData& data) override;
    void ScheduleInTimeNotification(const NotificationData& data) override;
};

// Schedules nothing.
class IOSNotifications final : public PlatformNotification {
public:
    Task<> RequestNotificationPermission() override { co_return; }
    void RegisterChannel(const Channel&) override { _logger.Log("iOS does not support channel registration."); }
    void CancelNotification(const std::string&) override {}
    void CancelNotifications() override {}

private:
    void ScheduleAfterTimeNotification(const NotificationData&) override {}
    void ScheduleInTimeNotification(const NotificationData&) override {}
};

// Logs what it would do.
class EditorNotifications final : public PlatformNotification {
public:
    Task<> RequestNotificationPermission() override;
    void RegisterChannel(const Channel& channel) override;
    void RegisterNotification(const NotificationData& data) override;
    void ClearNotifications() override;
    void ScheduleNotifications() override;
    void CancelNotification(const std::string& identifier) override;
    void CancelNotifications() override;

private:
    void ScheduleAfterTimeNotification(const NotificationData& data) override;
    void ScheduleInTimeNotification(const NotificationData& data) override;
};

} // namespace pindra::sdk
