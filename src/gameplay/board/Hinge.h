#pragma once

#include "engine/animation/Animator.h"
#include "engine/physics/Joint.h"
#include "engine/scene/SceneObject.h"

#include <vector>

namespace pindra::gameplay {

class Hole;
class Plate;

// Carries one screw and pins its plate. It carries out the move rule: a tapped screw leaves the board when nothing
// holds it (`Hole::WhatHolds`), and otherwise the player sees what does. It outlives its screw, and stays where the
// screw was.
class Hinge final : public Component {
public:
    // The triggers of its animator.
    static constexpr char Forbidden[] = "Forbidden";
    static constexpr char Jump[] = "Jump";

    struct Parts {
        Ref<SceneObject> screwTransform;
        Ref<Animator> anim;
        std::vector<Ref<Hinge>> children; // Switched off together with this one.
    };

    explicit Hinge(Parts parts) : _parts(std::move(parts)) {}

    void SetHole(Ref<Hole> hole) { _hole = hole; }
    void SetPlate(Plate& plate);
    int Layer() const { return _layer; }
    HingeJoint& Joint() const { return Object().RequireComponent<HingeJoint>(); }

    // The screw's head, which a rope's end follows.
    SceneObject& ScrewTransform() const { return *_parts.screwTransform; }

    // The player tapped the screw.
    void HingeSelected() { TryToMakeScrewTransition(); }
    void TryToMakeScrewTransition();

    // No plate of a higher layer touches the screw.
    bool IsHingeOnTopLayer() const;

    // Its centre and four points of its rim are all behind something.
    bool IsFullyCovered() const;

    // The screw shakes, and the game hears that the player tried it.
    void CantMoveScrewFx() { RefuseAloud(Forbidden); }
    void CantMoveLinkedScrewFx() { Refuse(Jump); }

    // For the toolbox, once it has sent the screw off.
    void ScrewTransitionStarted();

    // Hides the screw and lets the plate go, for good.
    void HingeOff();

private:
    void Send();
    void RefuseAloud(std::string_view trigger);
    void Refuse(std::string_view trigger);

    Parts _parts;
    Ref<Plate> _plate;
    Ref<Hole> _hole;
    int _layer = 0;
};

} // namespace pindra::gameplay
