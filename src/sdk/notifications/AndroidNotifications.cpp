/*
 * Schedules notifications through the system's notification center. Both scheduling methods work
 * out a first time and a repeat interval, then leave the rest to Send, which stores the id that
 * the center returns in the preferences under the notification's identifier. CancelNotification
 * reads the id back from there, so it needs no record in memory. The same identifier names the
 * channel to post to, so it has to match one given to RegisterChannel.
 */
#include "engine/async/Wait.h"
#include "engine/core/WallClock.h"
#include "engine/storage/Preferences.h"
#include "sdk/notifications/PlatformNotification.h"
#include "services/notifications/INotificationCenter.h"

namespace pindra::sdk {

using services::INotificationCenter;
using services::PermissionStatus;

namespace {

constexpr const char* SmallIcon = "small";
constexpr const char* LargeIcon = "large";
constexpr TimeSpan Day = 24h;

// On the face of the clock, so that 18:40 stays 18:40 when summer time begins or ends.
DateTime AfterMidnight(DateTime day, TimeSpan span) {
    // The time of day is dropped and the span added to local ticks, so a span of more than 24
    // hours runs on into the following days.
    return DateTime::FromLocalTicks(day.Date().LocalTicks() + span.count());
}

void Send(const NotificationData& data, DateTime fireTime, TimeSpan cycle, std::string smallIcon) {
    const services::Notification notification{
        .title = data.message.notificationTitle,
        .text = data.message.notificationText,
        .fireTime = fireTime,
        .repeatInterval = data.spawnTime.isCyclic ? std::optional(cycle) : std::nullopt,
        .smallIcon = std::move(smallIcon),
        .largeIcon = LargeIcon,
    };
    Preferences::SetInt(data.identifier, INotificationCenter::Get().Send(notification, data.identifier));
}

} // namespace

Task<> AndroidNotifications::RequestNotificationPermission() {
    INotificationCenter& center = INotificationCenter::Get();
    center.RequestPermission();
    // Looks again every 100 ms until the player has answered. If the status is already settled,
    // the loop does not run. Every result but Allowed counts as a refusal.
    while (center.Permission() == PermissionStatus::RequestPending)
        co_await RealDelay(100ms);
    _isNotificationsAllowed = center.Permission() == PermissionStatus::Allowed;
}

void AndroidNotifications::RegisterChannel(const Channel& channel) {
    INotificationCenter::Get().RegisterChannel(
        {channel.identifier, channel.channelName, services::Importance::High, channel.channelDescription});
}

void AndroidNotifications::CancelNotification(const std::string& identifier) {
    INotificationCenter::Get().Cancel(Preferences::GetInt(identifier));
}

void AndroidNotifications::CancelNotifications() {
    INotificationCenter::Get().CancelAll();
}

void AndroidNotifications::ScheduleAfterTimeNotification(const NotificationData& data) {
    _logger.Log("Schedule Notification AfterTime -> " + data.identifier);
    // The same delay serves as the repeat interval: with 30 minutes, a cyclic one comes after 30
    // minutes and then every 30.
    const std::chrono::minutes delay(data.spawnTime.minutes);
    Send(data, WallClock::Now() + delay, delay, SmallIcon);
}

void AndroidNotifications::ScheduleInTimeNotification(const NotificationData& data) {
    const SpawnTime& time = data.spawnTime;
    const TimeSpan span = time.hours * 1h + time.minutes * 1min + time.seconds * 1s;
    const DateTime now = WallClock::Now();

    DateTime fireTime = AfterMidnight(now, span);
    // A time already past today moves to tomorrow: at 20:00, 18:40 becomes 24:00 + 18:40. A span
    // of a day or more, such as 42:40, is still ahead and stays as it is.
    if (fireTime < now)
        fireTime = AfterMidnight(now, Day + span % Day);

    _logger.Log(fmt::format("Schedule In Time Notification -> {} + {}", data.identifier, fireTime.ToString()));
    Send(data, fireTime, Day, data.channel.smallIcon.empty() ? SmallIcon : data.channel.smallIcon);
}

} // namespace pindra::sdk
