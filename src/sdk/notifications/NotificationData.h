#pragma once

#include "engine/core/Basics.h"

#include <string>

namespace pindra::sdk {

struct Channel {
    std::string identifier;
    std::string channelName;
    std::string channelDescription;
    std::string smallIcon;

    bool operator==(const Channel&) const = default;
};

struct Message {
    std::string notificationTitle;
    std::string notificationText;

    bool operator==(const Message&) const = default;
};

// Either `minutes` after the scheduling, whatever the hours and seconds, or, when `isInTime`, that long after the
// midnight that began the day of the scheduling: 42:40 is tomorrow at 18:40. A cyclic one repeats after its minutes,
// or daily.
struct SpawnTime {
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    bool isCyclic = false;
    bool isInTime = false;

    bool operator==(const SpawnTime&) const = default;
};

struct NotificationData {
    // Also the channel that it is posted to, and the preference that keeps the system's id of the last one scheduled.
    std::string identifier;
    Message message;
    SpawnTime spawnTime;
    Channel channel;

    bool operator==(const NotificationData&) const = default;
};

} // namespace pindra::sdk
