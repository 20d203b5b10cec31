/*
 * Each enabling starts one flight with a random turn, duration and arc height, and frames then
 * place the item by the share of its flight time that has passed. The target is read afresh each
 * frame, so the path bends after it while the duration stays as drawn. A paused instancer freezes
 * the flight.
 */
#include "meta/fly/FlyItem.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace pindra::meta {

namespace {

// Everything here is in the instancer's space.
constexpr Vec3 Start{0};

} // namespace

void FlyItem::OnCreate() {
    _flyInstancer = Object().GetComponentInParent<FlyInstancer>();
    _scl = _parts.arc.PickScale();
}

void FlyItem::OnEnable() {
    const Vec3 target = TargetPosition();
    const float distance = glm::distance(Start, target);
    const float side = target.x >= Start.x ? 1 : -1;

    _bodyRot = _parts.arc.PickRotation();
    // The higher speed gives the shorter time: 600 units at speeds of 300 to 600 take 1 to 2
    // seconds.
    _flyTime = Seconds(Random::Range(distance / _parts.speedMax, distance / _parts.speedMin));
    _amplitude = distance * side * Random::Range(_parts.arc.amplitudeMin, _parts.arc.amplitudeMax);
    _flown = {};
    Object().SetLocalPosition(Start);
    Body().SetLocalScale(0);
}

void FlyItem::OnFrame() {
    if (_flyInstancer->IsPause())
        return;

    _flown += Time::Delta();
    // Landing is tested first, so a flight time of zero never reaches the division below.
    if (_flown >= _flyTime) {
        _flyInstancer->Target().Bounce();
        Object().SetActive(false);
        return;
    }

    const Vec3 target = TargetPosition();
    const Vec3 position = _parts.arc.PositionAt(Start, target, static_cast<float>(_flown / _flyTime));
    Object().SetLocalPosition(position);
    _parts.arc.PoseBody(Body(), FlyArc::Progress(Start, target, position), _amplitude, _scl);

    // The item's up axis points to the right of its way, and the body does not turn with it.
    const Vec3 back = Start - target;
    Object().SetLocalRotation(RotationZ(glm::degrees(std::atan2(back.y, back.x))));
    Body().SetRotation(_bodyRot);
}

Vec3 FlyItem::TargetPosition() const {
    return _flyInstancer->Object().InverseTransformPoint(_flyInstancer->Target().Object().Position());
}

} // namespace pindra::meta
