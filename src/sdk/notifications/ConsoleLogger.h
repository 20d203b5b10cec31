/*
 * Puts a tag or the name of a type in front of messages and hands them to the engine's log. It
 * holds no state, so copies of it are interchangeable.
 */
#pragma once

#include "engine/core/Log.h"

namespace pindra::sdk {

// The notifications library's logger. The library stands apart from the SDK's start-up, so nothing is filtered.
class ConsoleLogger {
public:
    void Log(std::string_view message) const { Log::Write(LogType::Info, message); }
    // The type becomes part of the text, while the line itself is written as Info. LogFormat, by
    // contrast, writes the line with the type it is given.
    void Log(LogType type, std::string_view message) const { Log::Info("{}: {}", Name(type), message); }
    void Log(std::string_view tag, std::string_view message) const { Log::Info("{}: {}", tag, message); }

    void Log(LogType type, std::string_view tag, std::string_view message) const {
        Log::Info("{} - {}: {}", tag, Name(type), message);
    }

    void LogWarning(std::string_view tag, std::string_view message) const { Log::Warning("{}: {}", tag, message); }
    void LogError(std::string_view tag, std::string_view message) const { Log::Error("{}: {}", tag, message); }
    void LogException(const std::exception& error) const { Log::Exception(error); }

    // The format string is checked against the arguments at compile time, so it has to be a
    // constant.
    template <class... Args>
    void LogFormat(LogType type, fmt::format_string<Args...> format, Args&&... args) const {
        Log::Write(type, fmt::format(format, std::forward<Args>(args)...));
    }

private:
    static std::string_view Name(LogType type) {
        // The type's number is the index here, so the names must keep the order of LogType's
        // values, counted from 0.
        constexpr std::string_view names[]{"Info", "Warning", "Error", "Exception"};
        return names[static_cast<int>(type)];
    }
};

} // namespace pindra::sdk
