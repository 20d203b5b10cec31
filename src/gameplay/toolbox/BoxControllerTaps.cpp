#include "gameplay/board/Hinge.h"
#include "gameplay/board/Hole.h"
#include "gameplay/core/GameEvent.h"
#include "gameplay/toolbox/BoxController.h"

namespace pindra::gameplay {

namespace {

void SendWithRope(Hole& screw, IScrewHole& target, bool countAsStep) {
    GameEvent::ScrewMoveWithRope->Raise(screw, target, screw.GetFollower(), countAsStep);
    screw.HingeLink()->ScrewTransitionStarted();
}

} // namespace

// Only the first open box of the screw's colour is asked, even when the second has that colour too.
IScrewHole* BoxController::FindBoxSlot(const IScrewHole& screw, const IScrewHole* exception) const {
    for (int offset = 0; offset < (_doubleToolbox ? 2 : 1); ++offset) {
        if (const Box& box = TargetBox(offset); box.ScrewColor() == screw.ScrewColor())
            return box.TryGetEmptySlotOfTypeWithException(screw.ScrewHeadType(), exception);
    }
    return nullptr;
}

IScrewHole* BoxController::FindTarget(const IScrewHole& screw) const {
    IScrewHole* const target = FindBoxSlot(screw);
    return target ? target : _parts.extraSlots->GetEmptySlot();
}

// A screw may take the last holding slot and leave its partner behind, but it never goes into a box alone.
BoxController::PairTargets BoxController::FindPairTargets(const Hole& pressed, const Hole& linked) const {
    IScrewHole* const pressedBoxSlot = FindBoxSlot(pressed);
    PairTargets targets{.pressed = pressedBoxSlot ? pressedBoxSlot : _parts.extraSlots->GetEmptySlot()};
    targets.linked = FindBoxSlot(linked, pressedBoxSlot);
    if (!targets.linked)
        targets.linked = _parts.extraSlots->GetEmptySlotWithException(targets.pressed);
    if (!targets.linked && pressedBoxSlot)
        targets.pressed = nullptr;
    return targets;
}

bool BoxController::HasPlaceFor(const Hole& screw) const {
    return screw.LinkedWithRope() ? FindPairTargets(screw, *screw.LinkedHole()).pressed != nullptr
                                  : FindTarget(screw) != nullptr;
}

void BoxController::ScrewPress(IScrewHole& pressedSlot, Hinge* pressedHinge) {
    IScrewHole* const target = FindTarget(pressedSlot);
    if (!target) {
        GameEvent::SignalForVibration->Raise(VibratonSignalType::ScrewSelectionMistake);
        return;
    }

    GameEvent::ScrewMove->Raise(pressedSlot, *target, /*near*/ false, /*countAsStep*/ true);
    if (pressedHinge)
        pressedHinge->ScrewTransitionStarted();
}

void BoxController::LinkedScrewsPress(Hole& pressedSlot, Hole& linkedSlot) {
    const auto [pressedTarget, linkedTarget] = FindPairTargets(pressedSlot, linkedSlot);
    if (pressedTarget && linkedTarget)
        LinkedScrewsTransition(pressedSlot, *pressedTarget, linkedSlot, *linkedTarget);
    else if (pressedTarget)
        LinkedScrewsNoSlotsTransition(pressedSlot, *pressedTarget);
    else
        pressedSlot.HingeLink()->CantMoveLinkedScrewFx();
}

// The pair counts as one move, and the partner is off the board before it is counted: like the tapped screw, it takes
// its bomb with it rather than setting it off.
void BoxController::LinkedScrewsTransition(Hole& pressed, IScrewHole& pressedTarget, Hole& linked,
                                           IScrewHole& linkedTarget) {
    SendWithRope(linked, linkedTarget, /*countAsStep*/ false);
    SendWithRope(pressed, pressedTarget, /*countAsStep*/ true);
}

void BoxController::LinkedScrewsNoSlotsTransition(Hole& pressed, IScrewHole& pressedTarget) {
    SendWithRope(pressed, pressedTarget, /*countAsStep*/ true);
}

Task<> BoxController::LinkedScrewsTransitionOld(Ref<Hole> pressed, Ref<IScrewHole> pressedTarget, Ref<Hole> linked,
                                                Ref<IScrewHole> linkedTarget) {
    GameEvent::ScrewMove->Raise(*pressed, *pressedTarget, /*near*/ false, /*countAsStep*/ true);
    pressed->HingeLink()->ScrewTransitionStarted();
    pressed->DropTheRope();

    // Meanwhile the level may end, or a tap may take the partner or its slot.
    co_await Delay(250ms);
    if (!linked || !linked->IsScrew() || !linkedTarget || linkedTarget->IsScrew() || linkedTarget->Locked())
        co_return;
    GameEvent::ScrewMove->Raise(*linked, *linkedTarget, /*near*/ false, /*countAsStep*/ false);
    linked->HingeLink()->ScrewTransitionStarted();
}

} // namespace pindra::gameplay
