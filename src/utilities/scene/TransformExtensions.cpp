/*
 * Searches and changes the hierarchy, and answers questions of sight and distance between objects.
 * Distances are measured in the world, while the reset of a pose is relative to the parent.
 */
#include "utilities/scene/TransformExtensions.h"

#include "engine/physics3d/Physics3D.h"
#include "utilities/geometry/Vector3Utils.h"

namespace pindra::utilities::TransformExtensions {

SceneObject* GetChildWithName(const Component& component, std::string_view name) {
    return component.Object().FindChild(name);
}

void SetParentAndResetTransform(SceneObject& object, SceneObject* parent) {
    // The pose is reset right below, so there is no point in preserving the one in the world.
    if (object.Parent() != parent)
        object.SetParent(parent, Keep::LocalPose);
    // The w part comes first, so this is no rotation.
    object.SetLocalRotation({1, 0, 0, 0});
    object.SetLocalPosition(Vec3(0));
    object.SetLocalScale(1);
}

bool IsVisibleFromPoint(const SceneObject& object, const SceneObject& other) {
    const Collider3D* const hit = Physics3D::Linecast(object.Position(), other.Position());
    // The line ends at `other`, so it may well hit that object's own collider, which does not
    // block the view.
    return !hit || &hit->Object() == &other;
}

bool IsInRange(Vec3 position, Vec3 other, float visionRadius) {
    return Utils::Vector3Utils::IsInRangeSqrDistance(position, other, visionRadius);
}

SceneObject* GetNearestTransform(const SceneObject& object, std::span<const Ref<SceneObject>> candidates) {
    const auto distanceTo = [&](const SceneObject& other) {
        return glm::distance(object.Position(), other.Position());
    };
    SceneObject* nearest = nullptr;
    for (const Ref<SceneObject>& candidate : candidates) {
        // The strict comparison keeps the earlier of two equals. `nearest` is tested before it is
        // used, as it is null until the first candidate is accepted.
        if (&*candidate != &object && (!nearest || distanceTo(*candidate) < distanceTo(*nearest)))
            nearest = candidate.Get();
    }
    return nearest;
}

std::optional<std::string> GetFullHierarchyName(Ref<const SceneObject> object, std::string_view separator) {
    if (!object)
        return std::nullopt;
    std::string name = object->Name();
    for (const SceneObject* above = object->Parent(); above; above = above->Parent())
        name.insert(0, separator).insert(0, above->Name());
    return name;
}

} // namespace pindra::utilities::TransformExtensions
