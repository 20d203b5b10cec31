/*
 * Filters the SDK's messages by level, puts a label and a severity letter in front, and writes
 * them to the engine's log. The event methods build one line of text and go through Log, so the
 * level check and the prefix are applied in one place. The installer binds the settings together
 * with the logger, which requires them when its dependencies are resolved. The iOS class works
 * from the other end: it listens to the lines that the engine's log has written and passes on
 * their text.
 */
#include "sdk/logging/Logger.h"

#include "engine/core/Log.h"
#include "sdk/logging/LoggingSettings.h"
#include "sdk/utility/CSharpUtility.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace pindra::sdk {

namespace {

constexpr std::string_view Label = "Vossel";
constexpr LogLevel EventsLogLevel = LogLevel::Info;

struct Severity {
    char letter;
    LogType type;
};

// Throws for a level other than these three. Log filters first, so only a level that passes the
// filter can get that far.
Severity SeverityOf(LogLevel logLevel) {
    switch (logLevel) {
    case LogLevel::Info:
        return {'I', LogType::Info};
    case LogLevel::Warning:
        return {'W', LogType::Warning};
    case LogLevel::Error:
        return {'E', LogType::Error};
    default:
        throw std::out_of_range(fmt::format("Unsupported pindra::sdk::LogLevel: logLevel = {}", NameOf(logLevel)));
    }
}

} // namespace

std::string LogColor::ColorToHex(Color color) {
    // Channels are clamped to 0..1 and rounded to whole numbers, which the hexadecimal format
    // needs: (1, 0.5, 0) becomes 255, 128, 0 and gives "#FF8000".
    const auto byte = [](float channel) { return std::lround(std::clamp(channel, 0.0f, 1.0f) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

void Logger::ResolveDependencies(ServiceLocator& serviceLocator) {
    _logLevel = serviceLocator.Require<LoggingSettings>().CurrentLogLevel();
}

void Logger::Log(LogLevel logLevel, std::string_view value, std::string_view colorHex) {
    if (_logLevel > logLevel)
        return;

    const Severity severity = SeverityOf(logLevel);
    const std::string text = fmt::format("{}:{}: {}", Label, severity.letter, value);
    engine::Log::Write(severity.type, colorHex.empty() ? text : fmt::format("<color={}>{}</color>", colorHex, text));
}

void Logger::LogEventText(std::string_view serviceName, std::string_view eventName, std::string_view jsonProperties) {
    if (IsBlank(jsonProperties))
        Log(EventsLogLevel, fmt::format("{}: {}", serviceName, eventName));
    else
        Log(EventsLogLevel, fmt::format("{}: {}: {}", serviceName, eventName, jsonProperties));
}

void Logger::LogEvent(std::string_view serviceName, std::string_view eventName,
                      const nlohmann::ordered_json& properties) {
    // Log would drop the event anyway. Checking here as well saves turning the properties into
    // text for nothing.
    if (_logLevel > EventsLogLevel)
        return;

    // With the default handler, dump throws on text that is not valid UTF-8. This one puts a
    // replacement character there, so the event is still logged.
    constexpr auto onBadUtf8 = nlohmann::ordered_json::error_handler_t::replace;
    // Null, {} and [] all count as empty and leave the third part off the line. The dumped string
    // is a temporary that lives until the call returns, long enough for the view passed on.
    LogEventText(serviceName, eventName, properties.empty() ? "" : properties.dump(-1, ' ', false, onBadUtf8));
}

void LoggerInstaller::Install() {
    Locator().Bind<LoggingSettings>().FromInstance(_settings);
    Locator().Bind<ILogger>().AsSingleton<Logger>();
}

IosNativeLogger::IosNativeLogger(std::function<void(std::string_view)> nativeConsole)
    : _lines(Log::LineWritten().Subscribe(
          [write = std::move(nativeConsole)](LogType, std::string_view text) { write(text); })) {}

} // namespace pindra::sdk
