#pragma once

#include "engine/core/DateTime.h"
#include "monetisation/reminders/NotificationsController.h"

#include <optional>

namespace pindra::economy {

// Keeps two reminders up to date: one shortly before infinite lives end, and one for when lives are full again.
class LivesNotifications final : public monetisation::NotificationsController {
public:
    void Initialize(sdk::INotificationPresenter& presenter, const monetisation::NotificationsConfig& config) override;

    // What is registered stays so.
    void DeInitialize() override { _whileInitialized.Reset(); }

private:
    struct Reminder {
        sdk::Channel channel;
        std::optional<sdk::NotificationData> registered;
        DateTime target;
    };

    void UpdateLivesInfinityState();
    void UpdateLivesMaxRefillState();
    void RenewStaleReminders();

    void RegisterNotification(Reminder& reminder, DateTime target, const monetisation::NotificationEntryConfig& entry);
    void Withdraw(Reminder& reminder);

    Ref<sdk::INotificationPresenter> _presenter;
    const monetisation::NotificationsConfig* _config = nullptr;
    Reminder _infinity;
    Reminder _maxRefill;
    LifetimeScope _whileInitialized;
};

} // namespace pindra::economy
