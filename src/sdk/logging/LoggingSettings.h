#pragma once

#include "sdk/logging/ILogger.h"

#include <optional>

namespace pindra::sdk {

namespace LoggingConstants {

inline constexpr const char* LogLevelPlayerPrefsKey = "VosselSDK.Logging.LogLevel";

} // namespace LoggingConstants

struct LoggingSettings {
    LogLevel editorLogLevel = LogLevel::Info;
    LogLevel debugBuildLogLevel = LogLevel::Info;
    LogLevel releaseBuildLogLevel = LogLevel::Warning;
    bool isIosDebugBuildLogsInConsoleEnabled = true;

    // The level for this kind of build.
    LogLevel EnvironmentLogLevel() const;

    // A level kept in the preferences. Setting none, or the build's own level, removes it.
    std::optional<LogLevel> OverridenLogLevel() const;
    void SetOverridenLogLevel(std::optional<LogLevel> logLevel) const;

    LogLevel CurrentLogLevel() const { return OverridenLogLevel().value_or(EnvironmentLogLevel()); }

    // Whether the vendors' SDKs are told to be verbose.
    bool IsExternalSdkInfoLogEnabled() const { return CurrentLogLevel() == LogLevel::Info; }
};
BOOST_DESCRIBE_STRUCT(LoggingSettings, (),
                      (editorLogLevel, debugBuildLogLevel, releaseBuildLogLevel, isIosDebugBuildLogsInConsoleEnabled))

} // namespace pindra::sdk
