/*
 * Stores the local transform and derives the world pose from it on demand. The setters mark the
 * cached matrix stale through InvalidatePose, which carries the mark down the subtree, and
 * LocalToWorld rebuilds it at the next read, parents first. Rotation and Scale bypass that cache
 * and multiply up the chain.
 */
#include "engine/scene/SceneObject.h"

namespace pindra::engine {

void SceneObject::SetLocalPosition(Vec3 position) {
    if (std::exchange(_localPosition, position) != position)
        InvalidatePose();
}

void SceneObject::SetLocalRotation(Quat rotation) {
    if (std::exchange(_localRotation, rotation) != rotation)
        InvalidatePose();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    if (std::exchange(_localScale, scale) != scale)
        InvalidatePose();
}

Quat SceneObject::Rotation() const {
    return _parent ? _parent->Rotation() * _localRotation : _localRotation;
}

Vec3 SceneObject::Scale() const {
    return _parent ? _parent->Scale() * _localScale : _localScale;
}

void SceneObject::SetPosition(Vec3 position) {
    // Under an unturned parent at world x 10 with scale 2, world x 14 becomes (14 - 10) / 2 = 2.
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
    SetLocalRotation(_parent ? glm::inverse(_parent->Rotation()) * rotation : rotation);
}

const Mat4& SceneObject::LocalToWorld() const {
    if (std::exchange(_isPoseStale, false)) {
        Mat4 local = glm::mat4_cast(_localRotation);
        // Scaling the columns of the rotation gives rotation times scale, so a point is scaled,
        // then turned, then moved.
        for (int axis = 0; axis < 3; ++axis)
            local[axis] *= _localScale[axis];
        local[3] = Vec4(_localPosition, 1);
        _localToWorld = _parent ? _parent->LocalToWorld() * local : local;
    }
    return _localToWorld;
}

// Step by step rather than through the inverse matrix, which does not exist while something is scaled to nothing.
Vec3 SceneObject::InverseTransformPoint(Vec3 world) const {
    const Vec3 inParent = _parent ? _parent->InverseTransformPoint(world) : world;
    Vec3 point = glm::inverse(_localRotation) * (inParent - _localPosition);
    for (int axis = 0; axis < 3; ++axis)
        point[axis] = _localScale[axis] == 0 ? 0 : point[axis] / _localScale[axis];
    return point;
}

// Everything beneath a stale object is stale already, and its watchers have heard of it.
void SceneObject::InvalidatePose() {
    // Reading a child's matrix refreshes its parents too, which is why a stale object has no fresh
    // one beneath it.
    if (std::exchange(_isPoseStale, true))
        return;
    if (_isPoseWatched) {
        for (const auto& component : _components) {
            if (component->_isWatchingPose)
                component->OnPoseChanged();
        }
    }
    for (const auto& child : _children)
        child->InvalidatePose();
}

} // namespace pindra::engine
