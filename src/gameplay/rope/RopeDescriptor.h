#pragma once

#include "engine/animation/Curve.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace pindra::gameplay {

class RopeChain;
class TargetFollower;

// A rope between two screws. It hangs from two anchors that follow them, on the board and then in flight. Once both
// ends are dropped it fades away at once and is removed.
class RopeDescriptor final : public Component {
public:
    struct Parts {
        Ref<TargetFollower> startTargetFollower; // Their objects are the anchors.
        Ref<TargetFollower> endTargetFollower;
        Ref<RopeChain> chain;
        Ref<MeshRenderer> ropeMeshRenderer;
        Ref<MeshRenderer> shadow;
        Curve lengthCurve; // By the distance between the anchors.
    };

    explicit RopeDescriptor(Parts parts) : _parts(std::move(parts)) {}

    void SetRopeEndsTargets(SceneObject& leftPoint, SceneObject& rightPoint, float offsetFromPlane);
    void SetRopeEndsPosition(Vec3 leftPoint, Vec3 rightPoint, float offsetFromPlane);

    // Hangs the rope between the anchors, with the slack that their distance calls for.
    void ChangeRopeLength();

    // It is drawn on the plates of this layer until an end is lifted off the board.
    void LayOnPlateLayer(int layer);

    TargetFollower& GetTargetFollower(bool startOfRope) const;
    bool IsHeldAt(bool startOfRope) const;

    // Dropping an end again is harmless.
    void DropRopeEnd(SceneObject& anchor);

    // That side at once, and the other a moment later.
    void DropRopeFromSide(bool fromStart);
    void DropRope();

    // Neither end is held any more, and it is still to be seen.
    bool IsFallingAway() const { return _isFallingAway; }

    void SetSharedMaterial(MaterialPtr material) { _parts.ropeMeshRenderer->SetSharedMaterial(std::move(material)); }
    void RopeVisible(bool isVisible) { _parts.ropeMeshRenderer->SetEnabled(isVisible); }
    void DestroyRope() { Object().Destroy(); }

private:
    void OnStart() override;
    void OnLateFrame() override;

    SceneObject& Anchor(bool startOfRope) const;
    Vec2 PlaceOf(bool startOfRope) const;
    void SetRenderQueue(int queue);
    void FadeAway();

    Parts _parts;
    Vec2 _restingStart;
    Vec2 _restingEnd;
    bool _isOnBoard = false;
    bool _isFallingAway = false;
};

} // namespace pindra::gameplay
