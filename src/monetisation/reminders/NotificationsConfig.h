/*
 * Holds the settings for three kinds of reminder: the daily ones, those before endless lives run
 * out, and those for refilled lives. Each kind pairs a channel with a list of texts from which
 * entries are drawn. The defaults pass Validate as they stand, and the descriptions after each
 * struct make its fields visible to Boost.Describe.
 */
#pragma once

#include "engine/assets/Localization.h"
#include "sdk/notifications/NotificationData.h"

#include <boost/describe.hpp>

#include <vector>

namespace pindra::monetisation {

// Both texts are kept as localised strings and are turned into plain text only when a notification
// is created, so one entry serves any language.
struct NotificationEntryConfig {
    LocalizedString Title;
    LocalizedString Text;
};
BOOST_DESCRIBE_STRUCT(NotificationEntryConfig, (), (Title, Text))

// The reminders' channels, texts and times. No list is empty.
struct NotificationsConfig {
    struct ChannelConfig {
        std::string Identifier;
        std::string ChannelName;
        std::string ChannelDescription;
        std::string SmallIcon = "icon_0";
    };

    // Reports each problem under the field's own name, so a renamed field needs its new name there
    // and in the description below.
    void Validate(const JsonField& at) const;

    static sdk::Channel CreateChannel(const ChannelConfig& channelConfig);
    sdk::Channel CreateDailyChannel() const { return CreateChannel(ChannelDaily); }
    sdk::Channel CreateLivesInfinityChannel() const { return CreateChannel(ChannelLivesInfinity); }
    sdk::Channel CreateLivesMaxRefillChannel() const { return CreateChannel(ChannelLivesMaxRefill); }

    std::vector<NotificationEntryConfig> GetShuffledDailyNotifications() const;
    // The references from these two point into the lists below, so they last only as long as those
    // lists are left unchanged.
    const NotificationEntryConfig& GetRandomLivesInfinityNotification() const;
    const NotificationEntryConfig& GetRandomLivesMaxRefillNotification() const;

    ChannelConfig ChannelDaily{"daily_return_id", "daily_return_name", "Reminder to return to the game"};
    // One blank entry rather than none, since an empty list is refused; the other two lists start
    // the same way.
    std::vector<NotificationEntryConfig> DailyNotifications{NotificationEntryConfig()};
    // Together with the minutes this is a time of day on the 24-hour clock, 18:40 by default.
    int DailyStartingFromHours = 18;
    int DailyStartingFromMinutes = 40;

    // How often the daily list is gone through before one entry repeats for good.
    int RepeatDailyNotificationsBlockCount = 3;

    ChannelConfig ChannelLivesInfinity{"lives_infinity_id", "lives_infinity_name",
                                       "Reminder that lives infinity ends soon"};
    std::vector<NotificationEntryConfig> LivesInfinityNotifications{NotificationEntryConfig()};
    float DurationBeforeInfinityEndInMin = 30;

    ChannelConfig ChannelLivesMaxRefill{"lives_max_refill_id", "lives_max_refill_name",
                                        "Reminder that lives have refilled to max"};
    std::vector<NotificationEntryConfig> LivesMaxRefillNotifications{NotificationEntryConfig()};
};
// A field added to either struct must be listed here too, or reflection will not see it.
BOOST_DESCRIBE_STRUCT(NotificationsConfig::ChannelConfig, (), (Identifier, ChannelName, ChannelDescription, SmallIcon))
BOOST_DESCRIBE_STRUCT(NotificationsConfig, (),
                      (ChannelDaily, DailyNotifications, DailyStartingFromHours, DailyStartingFromMinutes,
                       RepeatDailyNotificationsBlockCount, ChannelLivesInfinity, LivesInfinityNotifications,
                       DurationBeforeInfinityEndInMin, ChannelLivesMaxRefill, LivesMaxRefillNotifications))

} // namespace pindra::monetisation
