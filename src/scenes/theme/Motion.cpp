#include "scenes/theme/Motion.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

#include <numbers>

namespace pindra::scenes {

void PopIn::OnEnable() {
    Object().SetLocalScale(_startScale);
    Tweens::Scale(Object(), 1, 0.3s).WithEase(Ease::OutBack).WithDelay(_delay).InRealTime().OwnedBy(WhileEnabled());
}

void Pulse::OnEnable() {
    Object().SetLocalScale(1);
    Tweens::Scale(Object(), _peakScale, 0.7s)
        .WithEase(Ease::InOutSine)
        .WithLoops(Tween::Endless, Loop::Yoyo)
        .InRealTime()
        .OwnedBy(WhileEnabled());
}

void Sway::OnFrame() {
    const Vec2 offset = _reach * static_cast<float>(std::sin(std::numbers::pi * (Time::RealNow() / _legTime)));
    Object().SetLocalPosition(Object().LocalPosition() + Vec3(offset - std::exchange(_offset, offset), 0));
}

void Spin::OnFrame() {
    const double turns = Time::RealNow() / _turnTime;
    Object().SetLocalRotation(RotationZ(-360 * static_cast<float>(turns - std::floor(turns))));
}

} // namespace pindra::scenes
