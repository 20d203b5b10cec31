#pragma once

#include "engine/core/Event.h"

#include <fmt/format.h>

#include <exception>
#include <string_view>

namespace pindra::engine {

enum class LogType { Info, Warning, Error, Exception };

// The console log: lines go to standard error and to the listeners.
namespace Log {

void Write(LogType type, std::string_view text);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Error, fmt::format(format, std::forward<Args>(args)...));
}

// `where` says what was running, such as "a task".
void Exception(const std::exception& error, std::string_view where = {});

// Runs foreign code at a point where the frame must go on whatever it throws. False when it threw.
template <class Action>
bool Guard(std::string_view where, Action&& action) {
    try {
        std::forward<Action>(action)();
        return true;
    } catch (const std::exception& error) {
        Exception(error, where);
        return false;
    }
}

// The text is valid during the call. What a listener logs does not come back to the listeners.
Event<LogType, std::string_view>& LineWritten();

// Error and exception lines of this run.
int ErrorCount();

void SetConsoleEnabled(bool isEnabled);

} // namespace Log
} // namespace pindra::engine
