#pragma once

#include "engine/core/Saturate.h"

#include <cmath>

namespace pindra::meta::MetaLocationsUtility {

// A half goes to its even neighbour.
inline int RoundToInt(float value) {
    return Saturate(std::llrint(value));
}

} // namespace pindra::meta::MetaLocationsUtility
