#include "gameplay/board/Hole.h"
#include "gameplay/flight/ScrewMovementManager.h"
#include "gameplay/levels/LevelDescriptor.h"
#include "gameplay/levels/LevelManager.h"
#include "gameplay/toolbox/BoxController.h"

#include <algorithm>

namespace pindra::gameplay {

namespace {

std::span<const Ref<Hole>> BoardHoles() {
    const Ref<LevelManager> levels = LevelManager::Instance();
    if (!levels || !levels->CurrentLevel())
        return {};
    return levels->CurrentLevel()->Holes();
}

bool IsAnyOnBoard(auto&& isIt) {
    return std::ranges::any_of(BoardHoles(),
                               [&](const Ref<Hole>& hole) { return hole && hole->IsScrew() && isIt(*hole); });
}

} // namespace

// Keep playing frees the top layer of what held it there, when that was the reason, and opens more of the holding row
// while it can; it never stirs the board otherwise. So after it the player can move if a screw that nothing holds has
// a place to go. A screw tied to another must find places for both, or leave it behind in the row.
bool BoxController::IsAnotherChanceOfUse(std::string_view reason) const {
    if (reason == LoseReasonId::NoMovesShutter || reason == LoseReasonId::NoMovesFrozen ||
        reason == LoseReasonId::NoMovesRope)
        return true; // Such a loss leaves a holding slot free.

    // After a blast, screws may still be landing, and full boxes go once play goes on; a box on its way in takes
    // screws from the row. What the player then finds cannot be told yet.
    const bool isChangeDue = TargetBox().IsFull() && (!_doubleToolbox || TargetBox(1).IsFull());
    if (ScrewMovementManager::ScrewsInMove() > 0 || BoxInMove() || _parts.anim->IsPlaying() || isChangeDue)
        return true;

    const bool isRowGrowing = _parts.extraSlots->CanAddBonusSlots();
    return IsAnyOnBoard(
        [&](const Hole& hole) { return hole.WhatHolds().IsFree() && (isRowGrowing || HasPlaceFor(hole)); });
}

// Each booster is judged alone, as it does its work at once: an extra hole takes any screw that nothing holds; the
// hammer breaks the plate over a screw that has a place to go; and a second open box takes screws of its colour from
// the row or the board.
std::vector<BoostType> BoxController::FindHelpfulBoosters() const {
    std::vector<BoostType> helpful;
    if (_parts.extraSlots->CanAddBoostSlot() &&
        IsAnyOnBoard([](const Hole& hole) { return hole.WhatHolds().IsFree(); }))
        helpful.push_back(BoostType::ExtraHole);

    if (IsAnyOnBoard([&](const Hole& hole) { return hole.WhatHolds().by == Hold::Cover && HasPlaceFor(hole); }))
        helpful.push_back(BoostType::Hammer);

    const Box& next = TargetBox(1);
    const auto fitsNext = [&](const IScrewHole& screw) {
        return screw.ScrewColor() == next.ScrewColor() && next.TryGetEmptySlotOfType(screw.ScrewHeadType());
    };
    const auto isWaitingForNext = [&](const Ref<ScrewExtraHole>& slot) {
        return slot->Enabled() && slot->IsScrew() && fitsNext(*slot);
    };
    if (!_doubleToolbox && next.ScrewColor() != ColorType::None &&
        (std::ranges::any_of(_parts.extraSlots->AllSlots(), isWaitingForNext) ||
         IsAnyOnBoard([&](const Hole& hole) { return hole.WhatHolds().IsFree() && fitsNext(hole); })))
        helpful.push_back(BoostType::DoubleToolbox);
    return helpful;
}

} // namespace pindra::gameplay
