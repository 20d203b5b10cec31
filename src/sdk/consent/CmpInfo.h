#pragma once

#include "engine/core/Basics.h"

#include <string>

namespace pindra::sdk {

// What one showing of the consent form ended with.
struct CmpInfo {
    int num = 0;    // Counts the forms shown on this device, from 1.
    Seconds time{}; // How long it was open.
    std::string tcfString;
    std::string additionalConsents;
};

} // namespace pindra::sdk
