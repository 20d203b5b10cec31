#include "economy/lives/LivesNotifications.h"

#include "economy/lives/LivesService.h"
#include "engine/core/Application.h"
#include "framework/time/DurationParts.h"

namespace pindra::economy {

namespace {

LivesTimer& Timer() {
    return ResolveService<LivesService>().Timer();
}

const IDateTimeService& Clock() {
    return ResolveService<IDateTimeService>();
}

// On the face of the clock, as the notifier reads it, even when summer time begins or ends before the target.
sdk::SpawnTime CreateSpawnTime(DateTime target) {
    const auto span = DurationParts::Of(TimeSpan(target.LocalTicks() - Clock().Today().LocalTicks()));
    return {.hours = span.days * 24 + span.hours, .minutes = span.minutes, .seconds = span.seconds, .isInTime = true};
}

} // namespace

void LivesNotifications::Initialize(sdk::INotificationPresenter& presenter,
                                    const monetisation::NotificationsConfig& config) {
    _presenter = presenter;
    _config = &config;

    _infinity.channel = config.CreateLivesInfinityChannel();
    presenter.RegisterChannel(_infinity.channel);
    UpdateLivesInfinityState();
    Timer().EventInfinityStateUpdated.Subscribe(_whileInitialized, [this](bool) { UpdateLivesInfinityState(); });

    _maxRefill.channel = config.CreateLivesMaxRefillChannel();
    presenter.RegisterChannel(_maxRefill.channel);
    UpdateLivesMaxRefillState();
    Timer().EventRefillToMaxStateUpdated.Subscribe(_whileInitialized, [this] { UpdateLivesMaxRefillState(); });

    // This event comes before the components hear of the focus, and so before the reminders are scheduled.
    Application::FocusChanged().Subscribe(_whileInitialized, [this](bool hasFocus) {
        if (!hasFocus)
            RenewStaleReminders();
    });
}

void LivesNotifications::UpdateLivesInfinityState() {
    Withdraw(_infinity);
    const std::optional<DateTime> end = Timer().TryGetInfinityEndTime();
    if (!end)
        return;
    const DateTime target = *end - 1.0min * _config->DurationBeforeInfinityEndInMin;
    if (target > Clock().Now())
        RegisterNotification(_infinity, target, _config->GetRandomLivesInfinityNotification());
}

void LivesNotifications::UpdateLivesMaxRefillState() {
    Withdraw(_maxRefill);
    const std::optional<TimeSpan> untilFull = Timer().TryGetRefillToMaxTimeSpan();
    if (!untilFull)
        return;
    const DateTime target = Clock().Now() + *untilFull;
    if (Timer().TryGetInfinityEndTime().value_or(DateTime()) < target)
        RegisterNotification(_maxRefill, target, _config->GetRandomLivesMaxRefillNotification());
}

// The notifier counts a spawn time from the day on which it schedules, and moves one that has passed to the next day.
// So a reminder registered before midnight, or overtaken during play, would come a day late.
void LivesNotifications::RenewStaleReminders() {
    const auto isStale = [](const Reminder& reminder) {
        return reminder.registered &&
               (reminder.target <= Clock().Now() || reminder.registered->spawnTime != CreateSpawnTime(reminder.target));
    };
    if (isStale(_infinity))
        UpdateLivesInfinityState();
    if (isStale(_maxRefill))
        UpdateLivesMaxRefillState();
}

void LivesNotifications::RegisterNotification(Reminder& reminder, DateTime target,
                                              const monetisation::NotificationEntryConfig& entry) {
    reminder.target = target;
    reminder.registered =
        CreateNotificationData(reminder.channel.identifier, entry, CreateSpawnTime(target), reminder.channel);
    _presenter->RegisterNotification(*reminder.registered);
}

void LivesNotifications::Withdraw(Reminder& reminder) {
    if (const auto registered = std::exchange(reminder.registered, std::nullopt)) {
        _presenter->CompleteNotification(*registered);
        _presenter->CancelScheduledNotification(reminder.channel.identifier);
    }
}

} // namespace pindra::economy
