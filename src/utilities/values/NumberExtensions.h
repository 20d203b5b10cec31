#pragma once

#include "engine/core/Basics.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"

#include <functional>

namespace pindra::utilities {

namespace MathExtensions {

// Clamped. An empty input range gives `outMin`.
inline float Remap(float value, float inMin, float inMax, float outMin, float outMax) {
    return Lerp(outMin, outMax, InverseLerp(inMin, inMax, value));
}

} // namespace MathExtensions

namespace FloatExtensions {

// Halves go to the even neighbour.
inline float RoundTo2Decimals(float number) {
    return std::rint(number * 100) / 100;
}

} // namespace FloatExtensions

namespace IntExtensions {

inline void RepeatAction(int count, const std::function<void(int)>& action) {
    for (int i = 0; action && i < count; ++i)
        action(i);
}

// From 0 to `max`, both included.
inline int RandomInRange(int max) {
    return Random::Range(-1, max) + 1; // `max + 1` could overflow.
}

} // namespace IntExtensions

namespace BoolExtensions {

inline bool RandomBool(float probability) {
    return Random::Value() <= Clamp01(probability);
}

template <class T>
bool IsDefault(const T& value) {
    return value == T{};
}

} // namespace BoolExtensions

namespace Utils::RandomUtils {

// `probability` is that of the first.
inline float RandomFromTwoValues(float value1, float value2, float probability) {
    return Random::Value() < probability ? value1 : value2;
}

} // namespace Utils::RandomUtils
} // namespace pindra::utilities
