#pragma once

#include "engine/core/Log.h"

namespace pindra::monetisation {

// A logger for the reminders that drops everything but warnings, errors and exceptions.
class LoggerEmpty {
public:
    void Log(std::string_view /*message*/) const {}
    void Log(std::string_view /*tag*/, std::string_view /*message*/) const {}

    void LogWarning(std::string_view tag, std::string_view message) const { Log::Warning("{}: {}", tag, message); }
    void LogError(std::string_view tag, std::string_view message) const { Log::Error("{}: {}", tag, message); }
    void LogException(const std::exception& error) const { Log::Exception(error); }
};

} // namespace pindra::monetisation
