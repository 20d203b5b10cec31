/*
 * Moves objects by a clock that adds up real frame time but stands still under a veil, so a motion
 * resumes where it stopped instead of jumping ahead.
 */
#include "scenes/theme/Motion.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"

#include <numbers>

namespace pindra::scenes {

Seconds MotionClock::Advance(const SceneObject& object) {
    if (!Veil::IsOverAny(object))
        _time += Time::RealDelta();
    return _time;
}

void Pulse::OnEnable() {
    _clock.Restart();
    Object().SetLocalScale(1);
}

// Out and back in 1.4 s, easing in and out of each end.
void Pulse::OnFrame() {
    // With a peak of 1.06 the scale is 1.03 after 0.35 s, 1.06 after 0.7 s and 1 again after 1.4
    // s.
    const double phase = std::numbers::pi * (_clock.Advance(Object()) / 0.7s);
    Object().SetLocalScale(1 + (_peakScale - 1) * static_cast<float>(1 - std::cos(phase)) / 2);
}

void Sway::OnFrame() {
    const Vec2 offset = _reach * static_cast<float>(std::sin(std::numbers::pi * (_clock.Advance(Object()) / _legTime)));
    // Adds only the change since the last frame, so the object sways about wherever it was placed.
    Object().SetLocalPosition(Object().LocalPosition() + Vec3(offset - std::exchange(_offset, offset), 0));
}

void Spin::OnFrame() {
    const double turns = _clock.Advance(Object()) / _turnTime;
    // Only the fraction of a turn counts: 2.25 turns give -90 degrees.
    Object().SetLocalRotation(RotationZ(-360 * static_cast<float>(turns - std::floor(turns))));
}

} // namespace pindra::scenes
