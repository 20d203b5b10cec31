/*
 * Works out the log level from the kind of build and from an override kept in the preferences. An
 * override that cannot be read counts as none, so CurrentLogLevel falls back to the build's level.
 */
#include "sdk/logging/LoggingSettings.h"

#include "engine/core/Application.h"
#include "engine/storage/Preferences.h"
#include "sdk/utility/CSharpUtility.h"

#include <algorithm>
#include <cctype>

namespace pindra::sdk {

using LoggingConstants::LogLevelPlayerPrefsKey;

LogLevel LoggingSettings::EnvironmentLogLevel() const {
    return Application::IsDevelopmentBuild() ? debugBuildLogLevel : releaseBuildLogLevel;
}

std::optional<LogLevel> LoggingSettings::OverridenLogLevel() const {
    const std::string stored = Preferences::GetString(LogLevelPlayerPrefsKey);
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    for (const LogLevel level : EnumValues<LogLevel>) {
        // Accepts the level's name in any letter case, such as "warning", or its number written
        // exactly as to_string writes it.
        if (std::ranges::equal(stored, EnumName(level), {}, lower, lower) ||
            stored == std::to_string(static_cast<int>(level)))
            return level;
    }
    return std::nullopt;
}

void LoggingSettings::SetOverridenLogLevel(std::optional<LogLevel> logLevel) const {
    // Keeping no copy of the build's own level lets the current level follow that default if it
    // changes later.
    if (logLevel && logLevel != EnvironmentLogLevel())
        Preferences::SetString(LogLevelPlayerPrefsKey, NameOf(*logLevel));
    else
        Preferences::DeleteKey(LogLevelPlayerPrefsKey);
}

} // namespace pindra::sdk
