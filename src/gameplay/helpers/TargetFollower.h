#pragma once

#include "engine/scene/SceneObject.h"

namespace pindra::gameplay {

class RopeDescriptor;

// One end of a rope. It follows a screw: first on the board, then in flight, until it is dropped.
class TargetFollower final : public Component {
public:
    void SetRope(Ref<RopeDescriptor> rope) { _ropeDescriptor = rope; }
    Ref<SceneObject> Target() const { return _target; }
    void SetTarget(Ref<SceneObject> target) { _target = target; }

    // Along z, away from the viewer.
    void SetOffsetFromPlane(float offset) { _offsetFromPlane = offset; }

    void TryFollow();

    // The rope lets go of this end. Doing so again is harmless.
    void DropRope();

private:
    // After the tweens, so that it keeps up with a screw in flight.
    void OnLateFrame() override { TryFollow(); }

    Ref<SceneObject> _target;
    float _offsetFromPlane = 0.2f;
    Ref<RopeDescriptor> _ropeDescriptor;
};

} // namespace pindra::gameplay
