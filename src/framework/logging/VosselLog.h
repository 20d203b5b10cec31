#pragma once

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "framework/Basics.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace pindra::framework {

enum class DebugColor : std::uint8_t { Black, Gray, Green, Yellow, Orange, Blue, Red, Magenta, White };

// The publisher library's logger. It wraps a plain message in a colour tag, so that lines of different origins stand
// apart in the debug console. Only errors and exceptions are written outside a development build.
class VosselLog final : public Component {
public:
    // Leaves a marker object that survives scene loads. Logging works without it.
    static void Init();

    static void Log(std::string_view message, DebugColor color = DebugColor::Gray);
    static void LogWarning(std::string_view message, DebugColor color = DebugColor::Gray);
    static void LogError(std::string_view message, DebugColor color = DebugColor::Gray);

    // The line ends with the name of the object that it is about.
    static void Log(std::string_view message, const SceneObject& context, DebugColor color = DebugColor::Gray);
    static void LogWarning(std::string_view message, const SceneObject& context, DebugColor color = DebugColor::Gray);
    static void LogError(std::string_view message, const SceneObject& context, DebugColor color = DebugColor::Gray);

    // Without a colour tag.
    template <class... Args>
    static void LogFormat(fmt::format_string<Args...> format, Args&&... args) {
        WriteFormat(LogType::Info, format, fmt::make_format_args(args...));
    }

    template <class... Args>
    static void LogWarningFormat(fmt::format_string<Args...> format, Args&&... args) {
        WriteFormat(LogType::Warning, format, fmt::make_format_args(args...));
    }

    template <class... Args>
    static void LogErrorFormat(fmt::format_string<Args...> format, Args&&... args) {
        WriteFormat(LogType::Error, format, fmt::make_format_args(args...));
    }

    static void LogException(const std::exception& error);

    // Runs the action only if this build writes lines of that type, so that a dropped line is never built.
    static void CheckLog(const std::function<void()>& action, LogType type);

private:
    static void Write(LogType type, std::string_view message, DebugColor color, const SceneObject* context);
    static void WriteFormat(LogType type, fmt::string_view format, fmt::format_args args);
};

} // namespace pindra::framework
