/*
 * A landing scales the target to 1.3 times the size it had when enabled and raises the event, and
 * frames then shrink it back over 0.1 seconds.
 */
#include "meta/fly/FlyTarget.h"

#include "engine/core/Time.h"

namespace pindra::meta {

namespace {

constexpr float PopGrowth = 0.3f;
constexpr Seconds PopTime = 0.1s;

} // namespace

void FlyTarget::Bounce() {
    if (!_isBounce)
        return;
    SetPop(1);
    addScoreEvent.Raise();
}

void FlyTarget::OnFrame() {
    if (_pop > 0)
        SetPop(std::max(_pop - static_cast<float>(Time::Delta() / PopTime), 0.0f));
}

void FlyTarget::SetPop(float pop) {
    _pop = pop;
    Object().SetLocalScale(_startScl * (1 + PopGrowth * pop));
}

} // namespace pindra::meta
