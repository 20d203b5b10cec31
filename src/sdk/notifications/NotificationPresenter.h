#pragma once

// Local notifications. The game registers its reminders while it runs, has them all scheduled when it goes to the
// background, and cancels them when it comes back.

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "sdk/notifications/PlatformNotification.h"

#include <optional>

namespace pindra::sdk {

class INotificationPresenter : public Trackable {
public:
    virtual void RegisterChannel(const Channel& channel) = 0;

    // Ignored while notifications are not allowed.
    virtual void RegisterNotification(const NotificationData& notificationData) = 0;

    // Takes back the first registration that equals this one.
    virtual void CompleteNotification(const NotificationData& notificationData) = 0;
    virtual void ClearNotifications() = 0;
    virtual void CancelScheduledNotification(const std::string& identifier) = 0;
    virtual void CancelScheduledNotifications() = 0;
    virtual void ScheduleNotifications() = 0;
};

class NotificationPresenter final : public INotificationPresenter {
public:
    explicit NotificationPresenter(PlatformNotification& platformNotification,
                                   std::optional<ConsoleLogger> logger = std::nullopt)
        : _platformNotification(platformNotification), _logger(logger) {}

    Event<const NotificationData&> NotificationRegistered;
    Event<> NotificationsCleared;
    Event<> NotificationsScheduled;

    // To wait for the answer, await the notifier's own request instead.
    void RequestNotificationPermission();

    void RegisterChannel(const Channel& channel) override;
    void RegisterNotification(const NotificationData& notificationData) override;
    void CompleteNotification(const NotificationData& notificationData) override;
    void ClearNotifications() override;
    void CancelScheduledNotification(const std::string& identifier) override;
    void CancelScheduledNotifications() override;
    void ScheduleNotifications() override;

private:
    Ref<PlatformNotification> _platformNotification;
    std::optional<ConsoleLogger> _logger;
};

} // namespace pindra::sdk
