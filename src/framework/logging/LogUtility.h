/*
 * Names the streams of the log and writes lines that begin with such a name.
 */
#pragma once

#include "engine/core/Log.h"
#include "framework/Basics.h"

#include <string_view>

namespace pindra::framework {

namespace LogStream {

// `Log` accepts any text as a stream, so these constants keep the spelling the same everywhere and
// turn a mistyped name into a compile error.
inline constexpr std::string_view VideoAds = "VideoAds";
inline constexpr std::string_view Analytics = "Analytics";
inline constexpr std::string_view Boosters = "Boosters";
inline constexpr std::string_view Coins = "Coins";
inline constexpr std::string_view ExpireTimer = "ExpireTimer";
inline constexpr std::string_view Lives = "Lives";
inline constexpr std::string_view MetaLocations = "MetaLocations";
inline constexpr std::string_view Notifications = "Notifications";
inline constexpr std::string_view ProgressFeatures = "ProgressFeatures";
inline constexpr std::string_view SaveLoad = "SaveLoad";
inline constexpr std::string_view Offers = "Offers";
inline constexpr std::string_view Store = "Store";
inline constexpr std::string_view Common = "Common";
inline constexpr std::string_view Vibrations = "Vibrations";
inline constexpr std::string_view WinStreak = "WinStreak";

} // namespace LogStream

namespace LogUtility {

// An ordinary line, in every build.
inline void Log(std::string_view logStream, std::string_view message) {
    // The message is an argument and not the format, so braces in it are written as they stand.
    // The stream `Coins` with "added 5" gives "Coins: added 5".
    engine::Log::Info("{}: {}", logStream, message);
}

} // namespace LogUtility
} // namespace pindra::framework
