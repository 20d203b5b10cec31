#pragma once

#include "engine/core/Basics.h"

#include <initializer_list>
#include <optional>
#include <vector>

namespace pindra::engine {

// A smooth function through keys, level before the first and after the last: `Curve{{0, 0}, {0.5f, 1}, {1, 0}}`.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;

        // Without one, the curve passes the key without overshooting it or its neighbours, and two keys make a line.
        std::optional<float> slope;
    };

    // 0 everywhere.
    Curve() = default;

    // The times must rise.
    Curve(std::initializer_list<Key> keys);

    static Curve Constant(float value) { return {{0, value}}; }

    // Both over the times 0 to 1.
    static Curve Linear(float from, float to) { return {{0, from}, {1, to}}; }
    static Curve EaseInOut(float from, float to) { return {{0, from, 0}, {1, to, 0}}; }

    float Evaluate(float time) const;

private:
    float NaturalSlope(std::size_t index) const;

    std::vector<Key> _keys;
};

} // namespace pindra::engine
