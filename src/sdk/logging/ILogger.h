#pragma once

#include "engine/core/Color.h"

#include <boost/describe.hpp>
#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>

namespace pindra::sdk {

// A message passes when its level is at least the logger's, so `None` silences everything.
enum class LogLevel { Info, Warning, Error, None = 255 };
BOOST_DESCRIBE_ENUM(LogLevel, Info, Warning, Error, None)

namespace LogColor {

inline constexpr std::string_view Red = "#FF0000";
inline constexpr std::string_view Black = "#000000";
inline constexpr std::string_view Blue = "#0000FF";
inline constexpr std::string_view Green = "#00FF00";
inline constexpr std::string_view Cyan = "#00FFFF";
inline constexpr std::string_view Gray = "#808080";
inline constexpr std::string_view Magenta = "#FF00FF";
inline constexpr std::string_view White = "#FFFFFF";
inline constexpr std::string_view Yellow = "#FFEB04";

std::string ColorToHex(Color color);

} // namespace LogColor

class ILogger {
public:
    virtual ~ILogger() = default;

    virtual LogLevel Level() const = 0;
    virtual void SetLogLevel(LogLevel logLevel) = 0;

    // Throws `std::out_of_range` for a level that is not one of the three.
    virtual void Log(LogLevel logLevel, std::string_view value, std::string_view colorHex = {}) = 0;

    void LogInfo(std::string_view value, std::string_view colorHex = {}) { Log(LogLevel::Info, value, colorHex); }
    void LogWarning(std::string_view value, std::string_view colorHex = {}) { Log(LogLevel::Warning, value, colorHex); }
    void LogError(std::string_view value, std::string_view colorHex = {}) { Log(LogLevel::Error, value, colorHex); }

    // An analytics event on its way to a vendor, at the info level. The properties are JSON text...
    virtual void LogEventText(std::string_view serviceName, std::string_view eventName,
                              std::string_view jsonProperties) = 0;

    // ...or an object, which is left out when it is empty.
    virtual void LogEvent(std::string_view serviceName, std::string_view eventName,
                          const nlohmann::ordered_json& properties) = 0;
};

} // namespace pindra::sdk
