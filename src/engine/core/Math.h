#pragma once

// In the world x runs right, y up and z away from the viewer, so a smaller z is in front. Angles are degrees, and
// about z a positive one turns anticlockwise.

#include "engine/core/Basics.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace pindra::engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

// Not clamped.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

// Where `value` lies between the two, clamped to 0 to 1.
inline float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

inline Quat RotationZ(float degrees) {
    return glm::angleAxis(glm::radians(degrees), Vec3(0, 0, 1));
}

// Turns about z, then x, then y.
inline Quat EulerRotation(Vec3 degrees) {
    return glm::angleAxis(glm::radians(degrees.y), Vec3(0, 1, 0)) *
           glm::angleAxis(glm::radians(degrees.x), Vec3(1, 0, 0)) * RotationZ(degrees.z);
}

// The turn about z, from -180 to 180.
inline float AngleZ(const Quat& rotation) {
    const Vec3 right = rotation * Vec3(1, 0, 0);
    return glm::degrees(std::atan2(right.y, right.x));
}

struct Rect {
    Vec2 min;
    Vec2 max;

    static Rect Centred(Vec2 centre, Vec2 size) { return {centre - size / 2.0f, centre + size / 2.0f}; }

    Vec2 Size() const { return max - min; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    Vec2 Centre() const { return (min + max) / 2.0f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool operator==(const Rect&) const = default;
};

} // namespace pindra::engine
