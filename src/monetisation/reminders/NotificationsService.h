#pragma once

#include "framework/app/App.h"
#include "monetisation/reminders/NotificationsController.h"

namespace pindra::monetisation {

// Reminders for the time away: all are scheduled when the game loses focus, and cancelled when it comes back, or for
// good when the run ends afresh.
class NotificationsService final : public Component,
                                   public IService,
                                   public ILoadableAppService,
                                   public IUnLoadableAppService {
public:
    explicit NotificationsService(std::vector<Ref<NotificationsController>> controllers)
        : _controllers(std::move(controllers)) {}

    void Load() override;
    void UnLoad() override;

    // For the start-up. Asks for the permission, clears what an earlier run scheduled and lets the sources register.
    // A request that fails counts as denied.
    Task<> CoHandlePermissionAndCompleteSetup();

private:
    void OnFocus(bool hasFocus) override;

    std::vector<Ref<NotificationsController>> _controllers;
    sdk::AndroidNotifications _platformNotification;
    std::optional<sdk::NotificationPresenter> _notificationPresenter;
};

} // namespace pindra::monetisation
