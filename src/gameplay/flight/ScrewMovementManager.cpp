/*
 * Turns move events into flights. `Launch` checks the move, creates the flying screw, lists it and
 * starts it; on landing the screw calls `ScrewMovementComplete`, which raises the arrival event.
 * `_currentMovingScrews` is what `ScrewsInMove` counts, and both landing and destruction take
 * screws off it.
 */
#include "gameplay/flight/ScrewMovementManager.h"

#include "gameplay/core/GameEvent.h"
#include "gameplay/levels/LevelDescriptor.h"
#include "gameplay/levels/LevelManager.h"

namespace pindra::gameplay {

int ScrewMovementManager::ScrewsInMove() {
    return Instance() ? static_cast<int>(Instance()->_currentMovingScrews.size()) : 0;
}

void ScrewMovementManager::DestoyAllMovingScrews() {
    if (Instance())
        Instance()->DestroyScrews();
}

void ScrewMovementManager::OnEnable() {
    GameEvent::ScrewMove->Subscribe(
        WhileEnabled(), [this](IScrewHole& from, IScrewHole& to, bool near, bool) { Launch(from, to, near, nullptr); });
    GameEvent::ScrewMoveWithRope->Subscribe(
        WhileEnabled(),
        [this](IScrewHole& from, IScrewHole& to, TargetFollower* ropeEnd, bool) { Launch(from, to, false, ropeEnd); });

    // No flight outlives its level, even one that takes off while the next level is on its way.
    GameEvent::LevelReset->Subscribe(WhileEnabled(), DestoyAllMovingScrews);
    GameEvent::LevelUnload->Subscribe(WhileEnabled(), DestoyAllMovingScrews);
    GameEvent::LevelLoaded->Subscribe(WhileEnabled(), [](int) { DestoyAllMovingScrews(); });
}

void ScrewMovementManager::Launch(IScrewHole& fromSlot, IScrewHole& toSlot, bool near, TargetFollower* ropeEnd) {
    // `StartMovement` locks its target at once, so of two moves to the same slot only the first
    // flies.
    if (fromSlot.ScrewColor() == ColorType::None || toSlot.IsScrew() || toSlot.Locked())
        return;

    SceneObject& object = _parts.root->Instantiate("FlyingScrew", near ? _parts.movingScrewNear : _parts.movingScrew);
    object.SetPosition(fromSlot.Transform().Position());
    auto& screw = object.RequireComponent<MovingScrewBase>();
    if (ropeEnd)
        screw.SetFollowingRope(*ropeEnd);
    _currentMovingScrews.emplace_back(screw);

    const Ref<LevelManager> levels = LevelManager::Instance();
    // A flight from a holding slot, or one with no current level, passes 1 instead of the level's
    // scale.
    const bool isFromBoard = !near && levels && levels->CurrentLevel();
    screw.InitByColorType(isFromBoard ? levels->CurrentLevel()->LevelScale() : 1);
    screw.StartMovement(fromSlot, toSlot);
}

void ScrewMovementManager::ScrewMovementComplete(MovingScrewBase& screw) {
    // Taken off before the event, so a listener that asks `ScrewsInMove` no longer counts this
    // screw.
    std::erase(_currentMovingScrews, Ref(&screw));
    screw.Object().Destroy();
    GameEvent::ScrewMovementCompleted->Raise();
}

void ScrewMovementManager::DestroyScrews() {
    // The list is emptied before the loop, which then walks a separate copy that no change to the
    // member can disturb.
    for (const Ref<MovingScrewBase>& screw : std::exchange(_currentMovingScrews, {}))
        screw->ScrewDestruction();
}

} // namespace pindra::gameplay
