#pragma once

#include "engine/core/Basics.h"
#include "engine/core/Direction.h"

#include <numbers>

namespace pindra::utilities {

namespace Vector2Extensions {

inline Vec2 SetX(Vec2 v, float x) {
    return {x, v.y};
}

inline Vec2 SetY(Vec2 v, float y) {
    return {v.x, y};
}

inline Vec2 AddX(Vec2 v, float add) {
    return {v.x + add, v.y};
}

inline Vec2 AddY(Vec2 v, float add) {
    return {v.x, v.y + add};
}

// Axis by axis.
inline bool IsApproximate(Vec2 a, Vec2 b, float sigma) {
    return glm::all(glm::lessThanEqual(glm::abs(a - b), Vec2(sigma)));
}

// The nearest point of the rim. The centre stays where it is.
inline Vec2 FitCircle(Vec2 position, Vec2 center, float radius) {
    return center + NormalizedOrZero(position - center) * radius;
}

inline Vec2 ClampInsideCircle(Vec2 position, Vec2 center, float radius) {
    return glm::distance(position, center) > radius ? FitCircle(position, center, radius) : position;
}

// The line goes on beyond `a` and `b`.
inline Vec2 ProjectOnLine(Vec2 point, Vec2 a, Vec2 b) {
    const float squaredLength = glm::dot(b - a, b - a);
    return squaredLength == 0 ? a : Lerp(a, b, glm::dot(point - a, b - a) / squaredLength);
}

} // namespace Vector2Extensions

namespace Utils::Vector2Utils {

// One of `count` evenly spaced points, anticlockwise from the x axis.
inline Vec2 GetPointOnCircle(int index, int count, float radius) {
    const float radians = static_cast<float>(index) * std::numbers::pi_v<float> * 2 / static_cast<float>(count);
    return Vec2(std::cos(radians), std::sin(radians)) * radius;
}

} // namespace Utils::Vector2Utils
} // namespace pindra::utilities
