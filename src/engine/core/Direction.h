#pragma once

#include "engine/core/Math.h"

namespace pindra::engine {

// Zero for a vector too short to have a direction.
template <glm::length_t Size>
glm::vec<Size, float> NormalizedOrZero(glm::vec<Size, float> vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : glm::vec<Size, float>(0);
}

// Turns z to `forward`, and y as near to `up` as it can. No turn without a `forward`.
inline Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = NormalizedOrZero(forward);
    if (forward == Vec3(0))
        return {1, 0, 0, 0};
    const Vec3 right = NormalizedOrZero(glm::cross(NormalizedOrZero(up), forward));
    if (right == Vec3(0))
        return {Vec3(0, 0, 1), forward};
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

} // namespace pindra::engine
