/*
 * Carries a screw's colour and head from one hole to another. `StartMovement` empties the source,
 * locks the target and calls the subclass's `Animate`, whose last phase leads to
 * `MovementCompletion`. The path moves and scales the component's own object, while bow, lift and
 * growth go to `_parts.root`, so neither overwrites the other. `InitByColorType` has to come
 * before `StartMovement`, which applies the start scale.
 */
#include "gameplay/flight/MovingScrewBase.h"

#include "engine/tween/Tweens.h"
#include "gameplay/flight/ScrewMovementManager.h"
#include "gameplay/helpers/TargetFollower.h"
#include "gameplay/helpers/TransformHelpers.h"
#include "gameplay/levels/LevelManager.h"

namespace pindra::gameplay {

namespace {

// Above the plates of all 99 layers, and above the toolbox.
constexpr int FirstFlightQueue = 4501;
constexpr float HeadDepth = -600;

} // namespace

void MovingScrewBase::InitByColorType(float startScale) {
    const Ref<LevelManager> levels = LevelManager::Instance();
    _startScale = startScale * (levels ? levels->ScrewsScale() : 1);
}

void MovingScrewBase::SetFollowingRope(TargetFollower& follower) {
    _followingRope = follower;
    follower.SetTarget(_parts.picture.head->Object());
}

void MovingScrewBase::StartMovement(IScrewHole& fromSlot, IScrewHole& toSlot) {
    _start = {Vec2(fromSlot.Transform().Position()), 0};
    _target = toSlot;
    // Copied before the source is cleared below, or the flight would carry `None`.
    _color = fromSlot.ScrewColor();
    _headType = fromSlot.ScrewHeadType();
    // With the target to the right, a bow of 20 shifts the root to -20.
    _bowSign = toSlot.Transform().Position().x > _start.x ? -1 : 1;

    fromSlot.SetScrewColor(ColorType::None);
    fromSlot.SetScrewHeadType(ScrewType::Cross);
    fromSlot.SetIsScrew(false);
    fromSlot.SetLocked(false);
    fromSlot.Rebuild();
    // The lock makes `Launch` turn down other moves to this hole during the flight.
    toSlot.SetLocked(true);

    _parts.root->SetLocalScale(_startScale);
    _parts.picture.SetVisual(_color, _headType);
    BringOnTop();
    Animate();
}

void MovingScrewBase::BringOnTop() {
    const ScrewPicture& picture = _parts.picture;
    for (int queue = FirstFlightQueue;
         const auto& sprite : {picture.thread, picture.shadow, picture.head, picture.cross})
        sprite->OwnMaterial().SetRenderQueue(queue++);
}

void MovingScrewBase::ScrewDestruction() {
    // Killed first, so that the phase's completion cannot fill the target.
    _tween.Kill();
    Object().Destroy();
}

void MovingScrewBase::PlayPhase(Seconds duration, std::function<void(float)> show, std::function<void()> then) {
    _tween = Tweens::Progress(*this, duration, std::move(show)).OnComplete(std::move(then));
}

void MovingScrewBase::PoseHead(float lift, float degrees) {
    const ScrewPicture& picture = _parts.picture;
    // A lift of 0.5 raises the head by 35 and shows half the thread's length.
    const Vec3 headPosition{0, lift * HeadShiftHeight, HeadDepth};
    picture.head->Object().SetLocalPosition(headPosition);
    picture.shadow->Object().SetLocalPosition(headPosition);
    picture.cross->Object().SetRotation(RotationZ(degrees));

    // The thread reaches from the head down to the hole that it is coming out of.
    picture.thread->Object().SetActive(lift > 0);
    picture.thread->Object().SetLocalScale({1, lift, 1});
}

void MovingScrewBase::PlaceAlongPath(float progress) {
    // Without a target the screw stays where it is, while its phases run on to the end.
    if (!_target)
        return;

    // Slots come in several sizes, and the screw takes on that of its own.
    const float t = Clamp01(progress);
    const SceneObject& target = _target->Transform();
    Object().SetPosition(Lerp(_start, target.Position(), t));
    // With a target scale of 0.5 under a parent of scale 1, the object is at 0.75 halfway.
    Object().SetLocalScale(Lerp(1.0f, target.Scale().x / Object().Parent()->Scale().x, t));
}

void MovingScrewBase::PoseRoot(float bow, float scale, float growth) {
    SetLocalX(*_parts.root, _bowSign * bow);
    _parts.root->SetLocalScale(scale * Lerp(_startScale, 1.0f, Clamp01(growth)));
}

void MovingScrewBase::SetElevation(float height) {
    // This also sets x to 0, clearing any bow left by `PoseRoot`.
    _parts.root->SetLocalPosition({0, height, 0});
}

void MovingScrewBase::DropRope() {
    if (_followingRope)
        _followingRope->DropRope();
}

void MovingScrewBase::MovementCompletion() {
    DropRope();
    // The target is filled before the manager is told, so listeners to the arrival find the screw
    // in place.
    if (_target) {
        _target->SetScrewColor(_color);
        _target->SetScrewHeadType(_headType);
        _target->SetIsScrew(true);
        _target->SetLocked(false);
        _target->Rebuild();
    }

    Object().Destroy();
    if (const Ref<ScrewMovementManager> manager = ScrewMovementManager::Instance())
        manager->ScrewMovementComplete(*this);
}

} // namespace pindra::gameplay
