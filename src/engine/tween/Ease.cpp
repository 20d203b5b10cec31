/*
 * Maps progress to eased progress from a few curves that start slowly, which `Out` and `InOut`
 * turn round for the other variants.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace pindra::engine {
namespace {

using Shape = float (*)(float);

constexpr float Overshoot = 1.70158f;

float Sine(float t) {
    return 1 - std::cos(t * std::numbers::pi_v<float> / 2);
}

float Quad(float t) {
    return t * t;
}

float Cubic(float t) {
    return t * t * t;
}

// Falls below 0 before it rises: with `Overshoot` the lowest value is about -0.1, near t = 0.42.
float Back(float t, float overshoot) {
    return t * t * ((overshoot + 1) * t - overshoot);
}

float Out(Shape in, float t) {
    return 1 - in(1 - t);
}

// The curve at half size, then the same turned round. With `Quad`, 0.25 gives 0.125 and 0.75 gives
// 0.875, and both halves meet at 0.5.
float InOut(Shape in, float t) {
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

} // namespace

float Eased(Ease ease, float progress) {
    if (progress <= 0 || progress >= 1)
        return progress <= 0 ? 0 : 1;

    switch (ease) {
    case Ease::Linear:
        return progress;
    case Ease::InSine:
        return Sine(progress);
    case Ease::OutSine:
        return Out(Sine, progress);
    case Ease::InOutSine:
        return InOut(Sine, progress);
    case Ease::InQuad:
        return Quad(progress);
    case Ease::OutQuad:
        return Out(Quad, progress);
    case Ease::InOutQuad:
        return InOut(Quad, progress);
    case Ease::InCubic:
        return Cubic(progress);
    case Ease::OutCubic:
        return Out(Cubic, progress);
    case Ease::InOutCubic:
        return InOut(Cubic, progress);
    case Ease::InBack:
        return Back(progress, Overshoot);
    case Ease::OutBack:
        // `Out` written by hand, since a `Shape` takes one argument and `Back` needs two.
        return 1 - Back(1 - progress, Overshoot);
    // Each half covers half the way, so it needs a stronger pull to overshoot as far.
    case Ease::InOutBack:
        return InOut([](float t) { return Back(t, Overshoot * 1.525f); }, progress);
    }
    // Reached only by a value outside the enum, which is treated as linear.
    return progress;
}

} // namespace pindra::engine
