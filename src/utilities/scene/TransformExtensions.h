#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/Basics.h"
#include "framework/scene/TransformExtensions.h"

#include <functional>
#include <optional>
#include <span>
#include <string>

// What takes a `Ref` does nothing for an absent one.
namespace pindra::utilities::TransformExtensions {

using framework::TransformExtensions::GetChildren;
using framework::TransformExtensions::RemoveAllChildren;

// For those children that have a `T`, last first.
template <class T>
void GetChildren(Ref<SceneObject> parent, const std::function<bool(T&)>& predicate,
                 const std::function<void(T&)>& action) {
    GetChildren(
        parent, [&](SceneObject& child) { return child.GetComponent<T>() && predicate(*child.GetComponent<T>()); },
        [&](SceneObject& child) { action(child.RequireComponent<T>()); });
}

// Every object with a `T` at any depth, inactive ones too.
template <std::derived_from<Component> T>
void DestroyAllChildren(Ref<SceneObject> parent) {
    if (!parent)
        return;
    for (const T* const component : parent->GetComponentsInChildren<T>(Inactive::Include)) {
        if (&component->Object() != parent.Get())
            component->Object().Destroy();
    }
}

// Null when there is none.
SceneObject* GetChildWithName(const Component& component, std::string_view name);

void SetParentAndResetTransform(SceneObject& object, SceneObject* parent);

// Whether no `Collider3D` but the other's own stands between them.
bool IsVisibleFromPoint(const SceneObject& object, const SceneObject& other);

bool IsInRange(Vec3 position, Vec3 other, float visionRadius);

// The earlier of two at the same distance, and never `object` itself. Null without another.
SceneObject* GetNearestTransform(const SceneObject& object, std::span<const Ref<SceneObject>> candidates);

// "Root->Panel->Button"
std::optional<std::string> GetFullHierarchyName(Ref<const SceneObject> object, std::string_view separator = "->");

} // namespace pindra::utilities::TransformExtensions
