#include "gameplay/helpers/TransformHelpers.h"

namespace pindra::gameplay {

void SetLocalX(SceneObject& object, float x) {
    const Vec3 position = object.LocalPosition();
    object.SetLocalPosition({x, position.y, position.z});
}

// Anew only once the parent or the picture has moved, as placing it in the world is dear, and a still board has many.
void Back::OnCreate() {
    WatchPose();
}

// Until its object or the parent moves: reading its own world matrix makes sure that the next move is heard of.
void Back::OnFrame() {
    const SceneObject* const parent = Object().Parent();
    if (!parent || (_placedUnder == parent->LocalToWorld() && _placedAt == Object().LocalPosition())) {
        Object().LocalToWorld();
        PauseStep(Frame);
        return;
    }
    Object().SetPosition(parent->Position() + Offset());
    _placedUnder = parent->LocalToWorld();
    _placedAt = Object().LocalPosition();
}

void Buffer::OnFrame() {
    const int count = Object().ChildCount();
    for (int i = 0; i < count; ++i)
        SetLocalX(Object().Child(i), CentredRowX(i, count, _dist));
}

void DontRotate::OnFrame() {
    Object().SetRotation(RotationZ(0));
}

void ParentConstraint::OnFrame() {
    if (!_sender)
        return;
    Object().SetPosition(_sender->Position());
    Object().SetRotation(_sender->Rotation());
}

void InheritTransform_Constraint::OnLateFrame() {
    if (!_parts.sender)
        return;
    Object().SetPosition(_parts.sender->Position());
    Object().SetRotation(_parts.sender->Rotation());
    Object().SetLocalScale(_parts.sender->LocalScale());
    if (_parts.senderRect)
        _parts.receiverRect->SetSize(_parts.senderRect->Size());
}

void Crack_Anim::OnFrame() {
    const float ownScale = Object().LocalScale().x;
    if (ownScale == 0)
        return;
    for (const Ref<SceneObject>& piece : _pieces)
        piece->SetLocalScale(_pieceScale / ownScale);
}

void LoseFrozen::OnFrame() {
    for (const Ref<SceneObject>& piece : _pieces) {
        piece->SetLocalRotation(RotationZ(_pieceAngle));
        piece->SetLocalScale({1, _pieceLength, 1});
    }
}

} // namespace pindra::gameplay
