#pragma once

#include "engine/core/Basics.h"

#include <vector>

namespace pindra::services {

// An envelope: the amplitude, from 0 to 1, at each of the times, in seconds from the start, and a straight line
// between.
struct HapticPattern {
    std::vector<float> times;
    std::vector<float> amplitudes;
};

// The device's vibration motor. A device without one ignores the request.
class IHaptics {
public:
    virtual ~IHaptics() = default;

    // Cuts off the pattern that is playing.
    virtual void Play(const HapticPattern& pattern) = 0;
};

} // namespace pindra::services
