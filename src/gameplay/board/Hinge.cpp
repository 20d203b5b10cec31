#include "gameplay/board/Hinge.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "gameplay/board/BoardLayers.h"
#include "gameplay/board/Hole.h"
#include "gameplay/board/Plate.h"
#include "gameplay/board/Screw.h"
#include "gameplay/core/GameEvent.h"
#include "gameplay/levels/LevelManager.h"
#include "gameplay/toolbox/BoxController.h"

#include <algorithm>
#include <array>

namespace pindra::gameplay {
namespace {

// In screw radii from its centre.
const std::array<Vec2, 5> CoverSamples{{{0, 0}, {1, 0}, {0, 1}, {-1, 0}, {0, -1}}};

// Tips a plate that is left balanced above its last screw. In degrees a second.
constexpr float ReleaseSpin = 5;

} // namespace

void Hinge::SetPlate(Plate& plate) {
    _plate = plate;
    _layer = plate.LayerNumber();
}

bool Hinge::IsHingeOnTopLayer() const {
    const Ref<LevelManager> loader = LevelManager::Instance();
    const float radius = loader ? ScrewHoldRadius(loader->LevelScale(), loader->ScrewsScale()) * loader->TotalScale()
                                : ScrewHoldRadius();
    const Plate* const highest = Plate::HighestAt(Object().Position(), radius);
    return _layer >= (highest ? highest->LayerNumber() : 0);
}

bool Hinge::IsFullyCovered() const {
    const Ref<LevelManager> loader = LevelManager::Instance();
    const float radius = loader ? ScrewRadius * loader->TotalScale() : ScrewRadius;
    const Vec3 centre = Object().Position();

    // By plates however far in front, as a tall stack of layers is a deep one; but not by what is not drawn, such as
    // the margins of other screws.
    return std::ranges::none_of(CoverSamples, [&](Vec2 sample) {
        return Plate::DrawnOver(Vec2(centre) + sample * radius, 0, centre.z - 0.5f).empty();
    });
}

// What holds the screw decides what the player sees: a closed shutter shows itself and says nothing more, a screw
// under a plate or in ice shakes unless it cannot be seen at all, and one held by its partner jumps on its rope.
void Hinge::TryToMakeScrewTransition() {
    if (_hole->ScrewColor() == ColorType::None)
        return;

    switch (const ScrewHold hold = _hole->WhatHolds(); hold.by) {
    case Hold::None:
        return Send();
    case Hold::Shutter:
        return;
    case Hold::Cover:
    case Hold::Ice:
        if (!hold.isPartners) {
            if (!IsFullyCovered())
                CantMoveScrewFx();
            return;
        }
        [[fallthrough]];
    case Hold::Rope:
        return RefuseAloud(Jump);
    }
}

void Hinge::Send() {
    const Ref<BoxController> toolbox = BoxController::Instance();
    if (!toolbox)
        return;
    if (_hole->LinkedWithRope()) {
        toolbox->LinkedScrewsPress(*_hole, *_hole->LinkedHole());
        return;
    }

    toolbox->ScrewPress(*_hole, this);
    if (!_hole->IsScrew())
        _hole->DropTheRope(); // It may have hung here since its other screw left alone.
}

void Hinge::RefuseAloud(std::string_view trigger) {
    Refuse(trigger);
    GameEvent::ScrewRefused->Raise(*_hole);
}

void Hinge::Refuse(std::string_view trigger) {
    _parts.anim->SetTrigger(trigger);
    GameEvent::SignalForVibration->Raise(VibratonSignalType::ScrewSelectionMistake);
}

void Hinge::ScrewTransitionStarted() {
    HingeOff();
    if (_plate)
        _plate->Body().SetAngularVelocity(Random::Range(0, 2) == 0 ? -ReleaseSpin : ReleaseSpin);
    GameEvent::SignalForVibration->Raise(VibratonSignalType::ScrewSelectionSuccsses);
}

void Hinge::HingeOff() {
    if (_plate) {
        for (CircleCollider* const collider : Object().GetComponentsInChildren<CircleCollider>())
            collider->SetEnabled(false);
        Joint().SetEnabled(false);
        _plate->Loosen();
    }
    if (const Screw* const screw = Object().GetComponentInChildren<Screw>())
        screw->Object().SetActive(false);

    for (const Ref<Hinge>& child : _parts.children) {
        if (child)
            child->HingeOff();
    }
}

} // namespace pindra::gameplay
