/*
 * Checks the reminder settings and supplies what the reminder sources build from: channels, a
 * shuffled copy of the daily list, and random entries for the two kinds of lives reminder. The
 * picks do no checks of their own, so they rely on Validate having refused empty lists. Nothing
 * here changes the configuration.
 */
#include "monetisation/reminders/NotificationsConfig.h"

#include "engine/core/Random.h"

namespace pindra::monetisation {

namespace {

// The bounds-checked at() makes an empty list throw instead of giving a reference to nothing.
const NotificationEntryConfig& AnyOf(const std::vector<NotificationEntryConfig>& entries) {
    return entries.at(Random::Range(0, static_cast<int>(entries.size())));
}

} // namespace

void NotificationsConfig::Validate(const JsonField& at) const {
    at["DailyNotifications"].Require(!DailyNotifications.empty(), "at least one reminder");
    at["LivesInfinityNotifications"].Require(!LivesInfinityNotifications.empty(), "at least one reminder");
    at["LivesMaxRefillNotifications"].Require(!LivesMaxRefillNotifications.empty(), "at least one reminder");
    at["RepeatDailyNotificationsBlockCount"].Require(RepeatDailyNotificationsBlockCount > 0, "at least 1");
    at["DailyStartingFromHours"].Require(DailyStartingFromHours >= 0 && DailyStartingFromHours < 24, "0 to 23");
    at["DailyStartingFromMinutes"].Require(DailyStartingFromMinutes >= 0 && DailyStartingFromMinutes < 60, "0 to 59");
}

sdk::Channel NotificationsConfig::CreateChannel(const ChannelConfig& channelConfig) {
    return {channelConfig.Identifier, channelConfig.ChannelName, channelConfig.ChannelDescription,
            channelConfig.SmallIcon};
}

std::vector<NotificationEntryConfig> NotificationsConfig::GetShuffledDailyNotifications() const {
    std::vector<NotificationEntryConfig> entries = DailyNotifications;
    // Fisher-Yates from the back: of three entries, the last slot swaps with any of the three,
    // then the middle one with either of the first two. An entry may swap with itself, and a list
    // of one is left alone.
    for (int count = static_cast<int>(entries.size()); count > 1; --count)
        std::swap(entries[Random::Range(0, count)], entries[count - 1]);
    return entries;
}

const NotificationEntryConfig& NotificationsConfig::GetRandomLivesInfinityNotification() const {
    return AnyOf(LivesInfinityNotifications);
}

const NotificationEntryConfig& NotificationsConfig::GetRandomLivesMaxRefillNotification() const {
    return AnyOf(LivesMaxRefillNotifications);
}

} // namespace pindra::monetisation
