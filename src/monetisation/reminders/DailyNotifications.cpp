/*
 * Schedules one notification a day in shuffled blocks, then a last, cyclic one for the day after
 * them. The channel is registered first, since each notification refers to it.
 */
#include "monetisation/reminders/DailyNotifications.h"

#include "engine/core/Random.h"

namespace pindra::monetisation {

void DailyNotifications::Initialize(sdk::INotificationPresenter& presenter, const NotificationsConfig& config) {
    const sdk::Channel channel = config.CreateDailyChannel();
    presenter.RegisterChannel(channel);

    int day = 0;
    const auto registerNextDay = [&](const NotificationEntryConfig& entry, bool isCyclic) {
        // The day is raised before use, so with a starting hour of 19 the first gets 43 and the
        // second 67: nothing is set for today.
        const sdk::SpawnTime time{.hours = config.DailyStartingFromHours + 24 * ++day,
                                  .minutes = config.DailyStartingFromMinutes,
                                  .isCyclic = isCyclic,
                                  .isInTime = true};
        presenter.RegisterNotification(CreateNotificationData(channel.identifier, entry, time, channel));
    };

    for (int block = 0; block < config.RepeatDailyNotificationsBlockCount; ++block) {
        for (const NotificationEntryConfig& entry : config.GetShuffledDailyNotifications())
            registerNextDay(entry, false);
    }
    const auto& entries = config.DailyNotifications;
    // Needs at least one entry to choose from.
    registerNextDay(entries.at(Random::Range(0, static_cast<int>(entries.size()))), true);
}

} // namespace pindra::monetisation
