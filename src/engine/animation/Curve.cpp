/*
 * Evaluates a smooth curve through keys, with missing slopes worked out once at construction.
 */
#include "engine/animation/Curve.h"

#include <algorithm>
#include <stdexcept>

namespace pindra::engine {

Curve::Curve(std::initializer_list<Key> keys) : _keys(keys) {
    // Equal times are refused too, as they would give a span of 0 to divide by.
    if (std::ranges::adjacent_find(_keys, std::greater_equal(), &Key::time) != _keys.end())
        throw std::invalid_argument("the times of a curve's keys must rise");

    // A single key keeps its missing slope, since `NaturalSlope` needs two keys and `Evaluate`
    // never reads it.
    for (std::size_t i = 0; _keys.size() > 1 && i < _keys.size(); ++i) {
        if (!_keys[i].slope)
            _keys[i].slope = NaturalSlope(i);
    }
}

float Curve::NaturalSlope(std::size_t index) const {
    const auto slopeAfter = [&](std::size_t i) {
        return (_keys[i + 1].value - _keys[i].value) / (_keys[i + 1].time - _keys[i].time);
    };
    // An end key uses its only segment for both sides. For 0, 1, 0 at times 0, 0.5, 1, the middle
    // key has slopes 2 and -2, so it gets 0 and a flat peak.
    const float before = slopeAfter(index > 0 ? index - 1 : 0);
    const float after = slopeAfter(std::min(index, _keys.size() - 2));

    // The harmonic mean is never steep enough to overshoot.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

float Curve::Evaluate(float time) const {
    if (_keys.empty())
        return 0;
    // Finds the first key later than `time`, so a time exactly on a key starts the segment after
    // it.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    if (next == _keys.begin())
        return _keys.front().value;
    if (next == _keys.end())
        return _keys.back().value;

    // A cubic Hermite spline.
    const Key& last = *std::prev(next);
    const float span = next->time - last.time;
    const float t = (time - last.time) / span;
    // Is 0 at both keys, so the slopes shape the way between them without moving the ends.
    const float bend = span * t * (1 - t) * (*last.slope * (1 - t) - *next->slope * t);
    return last.value + (next->value - last.value) * t * t * (3 - 2 * t) + bend;
}

} // namespace pindra::engine
