/*
 * Moves a pointing hand from screw to screw. It starts at a given place and glides to the nearest
 * screw of whatever kind, and each later target must also suit the first box. When no screw
 * qualifies, the hand shrinks and destroys itself.
 */
#include "gameplay/tutorial/TutorialHand.h"

#include "engine/tween/Tweens.h"
#include "gameplay/board/Hole.h"
#include "gameplay/levels/LevelDescriptor.h"
#include "gameplay/levels/LevelManager.h"
#include "gameplay/toolbox/BoxController.h"

namespace pindra::gameplay {

namespace {

bool FitsFirstBox(const Hole& hole) {
    const BoxController& toolbox = *BoxController::Instance();
    return toolbox.CurrentBoxNumber() == 0 && toolbox.TargetBox().ScrewColor() == hole.ScrewColor() &&
           toolbox.TargetBox().TryGetEmptySlotOfType(hole.ScrewHeadType()) && hole.WhatHolds().IsFree();
}

// Gives null when no screw is accepted. Empty references are skipped, and of two equally near
// screws the earlier in the list wins.
template <class Filter>
Hole* NearestScrew(Vec2 point, Filter accepts) {
    const auto distance = [&](const Hole& hole) { return glm::distance(Vec2(hole.Object().Position()), point); };
    Hole* nearest = nullptr;
    for (const Ref<Hole>& hole : LevelManager::Instance()->CurrentLevel()->Holes()) {
        if (hole && hole->IsScrew() && accepts(*hole) && (!nearest || distance(*hole) < distance(*nearest)))
            nearest = hole.Get();
    }
    return nearest;
}

} // namespace

void TutorialHand::OnStart() {
    const Vec3 point = LevelManager::Instance()->CurrentLevel()->Object().TransformPoint({_firstScrew, 0});
    Object().SetPosition(point);
    Object().SetLocalScale(0);
    Tweens::Scale(Object(), 1, 0.3s).WithEase(Ease::OutBack).OwnedBy(WhileEnabled());
    PointAt(NearestScrew(point, [](const Hole&) { return true; }));
}

void TutorialHand::OnFrame() {
    // A box in motion also forces a new choice, and once the first box has gone FitsFirstBox
    // accepts nothing, which ends the hand.
    if (!_target || !_target->IsScrew() || BoxController::BoxInMove())
        PointAt(NearestScrew(Object().Position(), FitsFirstBox));
    else if (!_glide.IsActive())
        Object().SetPosition(_target->Object().Position()); // The window may have changed.
}

void TutorialHand::PointAt(Hole* hole) {
    _target = hole;
    _glide.Kill();
    if (hole) {
        _glide = Tweens::Move(Object(), hole->Object().Position(), 0.4s).WithEase(Ease::InOutCubic);
    } else {
        // Stops OnFrame, so that the shrinking starts once and no new target is sought meanwhile.
        SetEnabled(false);
        Tweens::Scale(Object(), 0, 0.2s).OnComplete([this] { Object().Destroy(); });
    }
}

} // namespace pindra::gameplay
