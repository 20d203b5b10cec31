/*
 * Ties the reminders to the life of the app. The setup settles the permission, creates the
 * presenter and lets each source register with it; from then on, losing focus schedules what is
 * registered and gaining it cancels that again. Until the setup has got that far, focus changes do
 * nothing.
 */
#include "monetisation/reminders/NotificationsService.h"

#include "economy/config/EconomicsConfig.h"
#include "engine/core/Application.h"
#include "framework/logging/LogUtility.h"

namespace pindra::monetisation {

Task<> NotificationsService::CoHandlePermissionAndCompleteSetup() {
    try {
        co_await _platformNotification.RequestNotificationPermission();
    } catch (const std::exception& error) {
        Log::Warning("{}: reminders are off for this run. {}", LogStream::Notifications, error.what());
        _platformNotification.TreatPermissionAsDenied();
    }

    // Created only once the permission is settled, granted or not, and before the sources, which
    // are handed a reference to it.
    _notificationPresenter.emplace(_platformNotification);
    _notificationPresenter->CancelScheduledNotifications();

    // The game starts whatever becomes of its reminders.
    const NotificationsConfig& config = economy::EconomicsConfig::Current().NotificationsConfig;
    // Each source has its own guard, so one that throws does not keep the next from registering.
    for (const Ref<NotificationsController>& controller : _controllers)
        Log::Guard("a source of reminders", [&] { controller->Initialize(*_notificationPresenter, config); });
}

void NotificationsService::Load() {
    RegisterService<NotificationsService>(this);
    Application::EndingAfresh().Subscribe(*this, [this] { _platformNotification.CancelNotifications(); });
}

void NotificationsService::UnLoad() {
    // This also runs if the setup never finished, so a source may be told to stop without having
    // been started.
    for (const Ref<NotificationsController>& controller : _controllers) {
        if (controller)
            controller->DeInitialize();
    }
    UnRegisterService<NotificationsService>();
}

void NotificationsService::OnFocus(bool hasFocus) {
    if (!_notificationPresenter)
        return;
    if (hasFocus)
        _notificationPresenter->CancelScheduledNotifications();
    else
        _notificationPresenter->ScheduleNotifications();
}

} // namespace pindra::monetisation
