#pragma once

#include "engine/core/DateTime.h"
#include "services/OutsideService.h"

#include <optional>
#include <string>

namespace pindra::services {

enum class PermissionStatus {
    NotRequested,
    Allowed,
    Denied,
    DeniedDontAskAgain,
    RequestPending,
    NotificationsBlockedForApp
};

enum class Importance { None = 0, Low = 2, Default = 3, High = 4 };

struct NotificationChannel {
    std::string id;
    std::string name;
    Importance importance = Importance::Default;
    std::string description;
};

struct Notification {
    std::string title;
    std::string text;
    DateTime fireTime;
    std::optional<TimeSpan> repeatInterval;
    std::string smallIcon;
    std::string largeIcon;
};

// The system's local notifications. What is scheduled outlives the run.
class INotificationCenter : public OutsideService<INotificationCenter> {
public:
    static std::unique_ptr<INotificationCenter> CreateStandIn();

    // Prompts the player if need be; `Permission` is pending until that is settled. It may throw.
    virtual void RequestPermission() = 0;
    virtual PermissionStatus Permission() const = 0;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;

    // Gives the id to cancel it by, which is never 0.
    virtual int Send(const Notification& notification, const std::string& channelId) = 0;
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;
};

} // namespace pindra::services
