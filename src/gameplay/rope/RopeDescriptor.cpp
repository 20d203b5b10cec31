/*
 * Ties a rope's two ends to anchors, and sees to its length, draw order and removal. The ends are
 * placed first, since ChangeRopeLength measures between the anchors and LayOnPlateLayer records
 * where they rest. From then on the late frame watches for a lifted end. All drops go through
 * DropRopeEnd, which starts the fade once both ends are free, and the fade destroys the object.
 */
#include "gameplay/rope/RopeDescriptor.h"

#include "engine/tween/Tweens.h"
#include "gameplay/board/BoardLayers.h"
#include "gameplay/helpers/TargetFollower.h"
#include "gameplay/rope/RopeChain.h"

#include <algorithm>
#include <array>

namespace pindra::gameplay {
namespace {

constexpr Seconds SecondEndDelay = 0.25s;

// Once neither screw holds it, it would fall across the plates for a second; it fades as it begins to fall instead.
constexpr Seconds FadeTime = 0.15s;

// Further than a screw moves when it refuses a tap.
constexpr float LiftDistance = 0.6f;

} // namespace

void RopeDescriptor::OnStart() {
    // The chain refills one mesh in place, so handing it over once is enough.
    _parts.shadow->SetMesh(_parts.chain->GetMesh());
}

TargetFollower& RopeDescriptor::GetTargetFollower(bool startOfRope) const {
    return startOfRope ? *_parts.startTargetFollower : *_parts.endTargetFollower;
}

SceneObject& RopeDescriptor::Anchor(bool startOfRope) const {
    return GetTargetFollower(startOfRope).Object();
}

// In the rope's own units, which do not change with the screen.
Vec2 RopeDescriptor::PlaceOf(bool startOfRope) const {
    return Anchor(startOfRope).LocalPosition();
}

bool RopeDescriptor::IsHeldAt(bool startOfRope) const {
    return _parts.chain->IsAttachedTo(Anchor(startOfRope));
}

void RopeDescriptor::SetRopeEndsTargets(SceneObject& leftPoint, SceneObject& rightPoint, float offsetFromPlane) {
    for (const bool isStart : {true, false}) {
        TargetFollower& follower = GetTargetFollower(isStart);
        follower.SetOffsetFromPlane(offsetFromPlane);
        follower.SetTarget(isStart ? leftPoint : rightPoint);
        follower.TryFollow();
    }
}

void RopeDescriptor::SetRopeEndsPosition(Vec3 leftPoint, Vec3 rightPoint, float offsetFromPlane) {
    Anchor(true).SetPosition(leftPoint - Vec3(0, 0, offsetFromPlane));
    Anchor(false).SetPosition(rightPoint - Vec3(0, 0, offsetFromPlane));
}

void RopeDescriptor::ChangeRopeLength() {
    const float length = _parts.lengthCurve.Evaluate(glm::distance(PlaceOf(true), PlaceOf(false)));
    // The upper limit applies to the curve alone: Hang lengthens the rope again if the anchors are
    // further apart, so a span of 12 still gets 12.06.
    _parts.chain->Hang(Anchor(true), Anchor(false), std::clamp(length, 0.01f, 10.0f));
}

void RopeDescriptor::LayOnPlateLayer(int layer) {
    _restingStart = PlaceOf(true);
    _restingEnd = PlaceOf(false);
    _isOnBoard = true;
    SetRenderQueue(RenderQueueOf(BoardPart::Rope, layer));
}

void RopeDescriptor::OnLateFrame() {
    // One end is enough. A shift of 0.5 keeps the rope in its layer, while 0.7 moves it to the
    // effects queue, where it stays until LayOnPlateLayer is called again.
    if (_isOnBoard && std::max(glm::distance(PlaceOf(true), _restingStart),
                               glm::distance(PlaceOf(false), _restingEnd)) > LiftDistance) {
        _isOnBoard = false;
        SetRenderQueue(BoardEffectsQueue);
    }
}

void RopeDescriptor::SetRenderQueue(int queue) {
    _parts.shadow->OwnMaterial().SetRenderQueue(queue);
    _parts.ropeMeshRenderer->OwnMaterial().SetRenderQueue(queue);
}

void RopeDescriptor::DropRopeEnd(SceneObject& anchor) {
    // Without this check a repeated drop would reach Release again and stop the beads in mid-fall.
    if (!_parts.chain->IsAttachedTo(anchor))
        return;
    _parts.chain->Release(anchor);
    if (!IsHeldAt(true) && !IsHeldAt(false))
        FadeAway();
}

void RopeDescriptor::FadeAway() {
    // Guards against a second fade, and is also what IsFallingAway reports.
    if (std::exchange(_isFallingAway, true))
        return;
    // The starting tints are kept, because fading from the current one would compound at every
    // step. An alpha of 0.5 is 0.25 at half progress.
    const std::array<std::pair<Ref<MeshRenderer>, Color>, 2> pictures{{
        {_parts.ropeMeshRenderer, _parts.ropeMeshRenderer->Tint()},
        {_parts.shadow, _parts.shadow->Tint()},
    }};
    Tweens::Progress(*this, FadeTime, [pictures](float progress) {
        for (const auto& [picture, tint] : pictures)
            picture->SetTint(tint.WithAlpha(tint.a * (1 - progress)));
    }).OnComplete([this] { DestroyRope(); });
}

void RopeDescriptor::DropRopeFromSide(bool fromStart) {
    DropRopeEnd(Anchor(fromStart));
    // If the other end was held, its drop starts the fade, so the rope is gone about 0.4 s after
    // the first drop. If it has been dropped meanwhile, the call does nothing.
    CallAfter(Delay(SecondEndDelay), *this, [this, fromStart] { DropRopeEnd(Anchor(!fromStart)); });
}

void RopeDescriptor::DropRope() {
    DropRopeEnd(Anchor(true));
    DropRopeEnd(Anchor(false));
}

} // namespace pindra::gameplay
