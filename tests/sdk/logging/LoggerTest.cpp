/*
 * Checks which messages the SDK's logger lets through and where its level comes from. A release
 * build starts at Warning, and a level stored in the preferences takes precedence over that.
 */
#include "engine/core/Application.h"
#include "engine/storage/Preferences.h"
#include "sdk/Vossel.h"
#include "sdk/logging/LoggingSettings.h"
#include "support/EngineTest.h"

#include <nlohmann/json.hpp>

namespace pindra::tests {
namespace {

using sdk::LogLevel;
using sdk::LoggingConstants::LogLevelPlayerPrefsKey;

using SdkLoggerTest = EngineTest;

TEST_F(SdkLoggerTest, WritesWhatPassesItsLevel) {
    Application::SetDevelopmentBuild(false);
    sdk::ILogger& logger = sdk::Vossel::Logger();
    logger.LogInfo("dropped");
    logger.LogEvent("Telvio", "dropped", {});
    logger.LogWarning("careful", sdk::LogColor::Yellow);

    logger.SetLogLevel(LogLevel::Info);
    // An empty object adds nothing after the event name, not even the colon that comes before the
    // properties of the next event.
    logger.LogEvent("Telvio", "bare", nlohmann::ordered_json::object());
    logger.LogEvent("Telvio", "full", {{"level", 4}});
    EXPECT_THAT(logLines, ElementsAre("<color=#FFEB04>Vossel:W: careful</color>", "Vossel:I: Telvio: bare",
                                      R"(Vossel:I: Telvio: full: {"level":4})"));
    // None can be a threshold but not the level of a message.
    EXPECT_THROW(logger.Log(LogLevel::None, "no such level"), std::out_of_range);
}

TEST_F(SdkLoggerTest, AStoredLevelOverridesTheBuilds) {
    Application::SetDevelopmentBuild(false);
    const sdk::LoggingSettings settings;
    // Names are read regardless of case, and numbers are accepted as well. A word that is no
    // level, such as "loud", falls back to the release build's Warning.
    const std::pair<const char*, LogLevel> cases[]{
        {"error", LogLevel::Error}, {"0", LogLevel::Info}, {"255", LogLevel::None}, {"loud", LogLevel::Warning}};
    for (const auto& [stored, level] : cases) {
        Preferences::SetString(LogLevelPlayerPrefsKey, stored);
        EXPECT_EQ(settings.CurrentLogLevel(), level) << stored;
    }

    settings.SetOverridenLogLevel(LogLevel::Info);
    EXPECT_EQ(Preferences::GetString(LogLevelPlayerPrefsKey), "Info");
    // Warning is what this build uses anyway, so the stored override is removed and not replaced
    // by "Warning".
    settings.SetOverridenLogLevel(LogLevel::Warning);
    EXPECT_FALSE(Preferences::HasKey(LogLevelPlayerPrefsKey));
}

} // namespace
} // namespace pindra::tests
