/*
 * Matches vectors less than 0.001 apart, and prints each component of the actual one to explain a
 * failure.
 */
#pragma once

#include <glm/glm.hpp>
#include <gmock/gmock.h>

namespace pindra::tests {

// For vectors: `EXPECT_THAT(position, IsNear(Vec3(1, 2, 3)))`.
MATCHER_P(IsNear, expected, "") {
    for (int axis = 0; axis < arg.length(); ++axis)
        *result_listener << arg[axis] << ' ';
    return glm::distance(arg, expected) < 1e-3f;
}

} // namespace pindra::tests
