#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace pindra::tests {

// Puts the process in another time zone for as long as it exists.
class TimeZone {
public:
    // Rules that need no zone database.
    static constexpr char CentralEurope[] = "CET-1CEST,M3.5.0,M10.5.0/3";
    static constexpr char Newfoundland[] = "NST3:30";

    explicit TimeZone(const char* rule) {
        if (const char* previous = std::getenv("TZ"))
            _previous = previous;
        setenv("TZ", rule, 1);
        tzset();
    }

    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;

    ~TimeZone() {
        if (_previous)
            setenv("TZ", _previous->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> _previous;
};

} // namespace pindra::tests
