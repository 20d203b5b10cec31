/*
 * Gathers the plates and holes beneath a level's root on creation and answers later questions
 * about them from those lists. Holes and screw positions are stored in step, so one index, the
 * hole's number, serves both. Ropes follow on start, from the pairs of holes in the parts. The
 * authoring commands at the end search the tree anew and use none of the lists.
 */
#include "gameplay/levels/LevelDescriptor.h"

#include "engine/scene/Scenes.h"
#include "gameplay/board/Hinge.h"
#include "gameplay/board/Hole.h"
#include "gameplay/board/Plate.h"
#include "gameplay/core/GameEvent.h"
#include "gameplay/levels/ResourceManager.h"
#include "gameplay/rope/RopeDescriptor.h"

#include <algorithm>

namespace pindra::gameplay {
namespace {

// Takes a member function, so that each static command is the loop here around its counterpart for
// a single level.
void OnEveryLevel(void (LevelDescriptor::*command)()) {
    for (LevelDescriptor* const level : Scenes::All().GetComponentsInChildren<LevelDescriptor>())
        (level->*command)();
}

} // namespace

void LevelDescriptor::OnCreate() {
    for (Plate* const plate : Object().GetComponentsInChildren<Plate>())
        _plates.emplace_back(plate);
    for (Hole* const hole : Object().GetComponentsInChildren<Hole>()) {
        _holes.emplace_back(hole);
        // Kept relative to the root, so that the place still holds after the root is scaled or the
        // hole has moved or gone.
        _localScrewPositions.push_back(Object().InverseTransformPoint(hole->Object().Position()));
    }

    GameEvent::LevelLoad->Subscribe(*this, [this](int, bool) { _whilePlayed.Reset(); });
    GameEvent::LevelUnload->Subscribe(*this, [this] { _whilePlayed.Reset(); });
}

Vec3 LevelDescriptor::ScrewPosition(int hole) const {
    // A negative number turns into a huge index, so `at` throws for it as well.
    return Object().TransformPoint(_localScrewPositions.at(hole));
}

bool LevelDescriptor::IsAnyPlateMoving() const {
    // A plate that has been destroyed leaves an empty reference in the list, which counts as not
    // moving.
    return std::ranges::any_of(_plates, [](const Ref<Plate>& plate) { return plate && plate->IsMoving(); });
}

bool LevelDescriptor::IsAnyRopeFallingAway() const {
    // Ropes are searched for on each call because they are made only on start, after the lists
    // were filled.
    return std::ranges::any_of(Object().GetComponentsInChildren<RopeDescriptor>(),
                               [](const RopeDescriptor* rope) { return rope->IsFallingAway(); });
}

int LevelDescriptor::LoosePlateCount() const {
    return static_cast<int>(
        std::ranges::count_if(_plates, [](const Ref<Plate>& plate) { return plate && plate->IsLoose(); }));
}

void LevelDescriptor::MakeRopes() {
    const Ref<ResourceManager> resources = ResourceManager::Instance();
    if (!resources)
        return;

    for (const ScrewPair& pair : _parts.screwPairsWithRope) {
        if (!pair.screw1 || !pair.screw2)
            continue;
        Hole& left = pair.ScrewLeft();
        Hole& right = pair.ScrewRight();

        SceneObject& object = Object().Instantiate("Rope", resources->Rope());
        // Midway between the two holes, then shifted along z: holes at x 1 and 3 with z 0 and a
        // distance of 0.2 give x 2 and z -0.2.
        object.SetPosition((left.Object().Position() + right.Object().Position()) / 2.0f -
                           Vec3(0, 0, _parts.ropeDistanceFromPlane));
        object.SetRotation(RotationZ(0));

        auto& rope = object.RequireComponent<RopeDescriptor>();
        rope.SetRopeEndsTargets(left.HingeLink()->ScrewTransform(), right.HingeLink()->ScrewTransform(),
                                _parts.ropeDistanceFromPlane);
        rope.ChangeRopeLength();
        // The higher layer wins: a rope between plates on layers 2 and 5 is laid on 5.
        rope.LayOnPlateLayer(std::max(left.PlateLayer(), right.PlateLayer()));
        left.LinkWithRope(right, rope);
    }
}

// Swapping in place keeps the index, and with it the number. The stored screw position stays the
// old hole's. The pairs must change too, since `MakeRopes` reads them on start.
void LevelDescriptor::ReplaceHole(Ref<Hole> old, Ref<Hole> replacement) {
    std::ranges::replace(_holes, old, replacement);
    for (ScrewPair& pair : _parts.screwPairsWithRope) {
        if (pair.screw1 == old)
            pair.screw1 = replacement;
        if (pair.screw2 == old)
            pair.screw2 = replacement;
    }
}

void LevelDescriptor::ApplyPlateColors() {
    for (PlateColorChanger* const changer : Object().GetComponentsInChildren<PlateColorChanger>()) {
        // A plate without a colour type keeps the colour it has.
        if (changer->PlateColorType() != ColorType::None)
            changer->UpdatePlateColors(_parts.colorPreset.GetColor(changer->PlateColorType()));
    }
}

void LevelDescriptor::UpdatePlatesOnLevel() {
    for (Plate* const plate : Object().GetComponentsInChildren<Plate>())
        plate->SetExecute(true);
}

void LevelDescriptor::ApplyGameMechanicsOnLevel() {
    for (Hole* const hole : Object().GetComponentsInChildren<Hole>())
        hole->ApplyMechanicsSettings();
}

void LevelDescriptor::ApplyLayersOrderOnLevel() {
    for (Hole* const hole : Object().GetComponentsInChildren<Hole>()) {
        hole->SetApplyLayersForMechanics(true);
        hole->ApplyLayerOrderInEditor();
    }
}

void LevelDescriptor::ApplyPlateColorsInScene() {
    OnEveryLevel(&LevelDescriptor::ApplyPlateColors);
}

void LevelDescriptor::UpdatePlatesInScene() {
    OnEveryLevel(&LevelDescriptor::UpdatePlatesOnLevel);
}

void LevelDescriptor::ApplyGameMechanicsInScene() {
    OnEveryLevel(&LevelDescriptor::ApplyGameMechanicsOnLevel);
}

void LevelDescriptor::ApplyLayersOrderInScene() {
    OnEveryLevel(&LevelDescriptor::ApplyLayersOrderOnLevel);
}

} // namespace pindra::gameplay
