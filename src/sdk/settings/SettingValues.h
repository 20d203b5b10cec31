/*
 * Small building blocks for the settings sections: a switch that reports its changes, and a string
 * kept per platform.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/core/RunLocal.h"

#include <boost/describe.hpp>

#include <string>

namespace pindra::sdk {

// A class-wide event that tells of a switch's new value.
using SwitchChanged = RunLocal<Event<bool>>;

inline void SetSwitch(bool& setting, bool value, SwitchChanged& changed) {
    // `std::exchange` stores the new value and returns the old one, so listeners already find the
    // setting updated. Going from false to true raises true; true to true raises nothing.
    if (std::exchange(setting, value) != value)
        changed->Raise(value);
}

struct PlatformSpecificStringSetting {
    static constexpr const char* UnsupportedPlatformValue = "Unsupported platform";

    std::string ios;
    std::string android;

    const std::string& CurrentPlatformValue() const { return android; }
};
BOOST_DESCRIBE_STRUCT(PlatformSpecificStringSetting, (), (ios, android))

} // namespace pindra::sdk
