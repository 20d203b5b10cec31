/*
 * Flies pieces from the instancer to a target and hands each piece's cargo to a building on
 * arrival. Pieces are reused: an inactive one is idle, `Launch` resets and activates it, and
 * landing or disabling the instancer makes it idle again.
 */
#include "meta/fly/FlyInstancer_02.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"

namespace pindra::meta {

void FlyItem_02::OnCreate() {
    // Picked once for each piece and kept over its later flights, unlike the duration, height and
    // tilt.
    _scale = _motion.arc.PickScale();
}

void FlyItem_02::Launch(const FlyInstancer_02& instancer, Vec2 target, const Cargo& cargo) {
    _instancer = instancer;
    _cargo = cargo;
    _target = {target, 0};
    _flySeconds = Random::Range(_motion.flySecondsMin, _motion.flySecondsMax);
    _amplitude = Random::Range(_motion.arc.amplitudeMin, _motion.arc.amplitudeMax);
    _time = 0;

    Object().SetLocalPosition(Vec3(0));
    Body().SetLocalRotation(_motion.arc.PickRotation());
    // Keeps the body unseen until the first `ShowFlight` sets its real scale.
    Body().SetLocalScale(0);
    Object().SetActive(true);
}

void FlyItem_02::OnLateFrame() {
    if (_instancer->IsPaused())
        return;
    // Counts in shares of the flight: a frame of 0.02 s in a flight of 0.5 s adds 0.04.
    _time += Time::DeltaSeconds() / _flySeconds;
    if (_time < 1) {
        ShowFlight();
        return;
    }

    Object().SetActive(false);
    // The building may be gone or finished by the time the piece lands; the cargo is then dropped.
    if (_cargo.building && !_cargo.building->IsFinished())
        _cargo.building->Set(_cargo.fill, _cargo.cost);
}

void FlyItem_02::ShowFlight() {
    const Vec3 start(0);
    const Vec3 position = _motion.arc.PositionAt(start, _target, _time);
    Object().SetLocalPosition(position);
    _motion.arc.PoseBody(Body(), FlyArc::Progress(start, _target, position), _amplitude, _scale);
}

void FlyInstancer_02::Fly(float fill, MetaBuilding& building, int deltaCost) {
    // The target is converted to the instancer's local space, in which the pieces move from the
    // origin.
    IdleItem().Launch(*this, ScreenToLocal(Object(), _target), {building, fill, deltaCost});
}

// Pieces still in the air are put away without delivering their cargo.
void FlyInstancer_02::OnDisable() {
    for (const Ref<FlyItem_02>& item : _items) {
        if (item)
            item->Object().SetActive(false);
    }
}

FlyItem_02& FlyInstancer_02::IdleItem() {
    for (const Ref<FlyItem_02>& item : _items) {
        if (!item->Object().IsActiveSelf())
            return *item;
    }
    // Grows the pool only when every piece is in the air, so it ends up as large as the busiest
    // moment needed.
    return *_items.emplace_back(Object().Instantiate("Piece", _itemTemplate).RequireComponent<FlyItem_02>());
}

} // namespace pindra::meta
