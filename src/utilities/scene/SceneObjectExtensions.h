#pragma once

#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

#include <vector>

namespace pindra::utilities::SceneObjectExtensions {

// An active object at its parent's origin, whatever pose the template gave it. With `saveOffsets` it keeps the place
// of its rectangle instead, and throws `AbsentError` when it has none.
SceneObject& InstantiateInParent(std::string name, const Template& build, SceneObject& parent,
                                 bool saveOffsets = false);

// Null when the new object has no `T`.
template <class T>
T* InstantiateInParent(std::string name, const Template& build, SceneObject& parent, bool saveOffsets = false) {
    return InstantiateInParent(std::move(name), build, parent, saveOffsets).GetComponent<T>();
}

SceneObject& CreateEmptyChild(SceneObject& parent, std::string name);

// Null when it has none.
RectTransform* ConvertToRectTransform(const SceneObject& object);

template <std::derived_from<Component> T>
T& EnsureComponent(SceneObject& object) {
    T* const existing = object.GetComponent<T>();
    return existing ? *existing : object.AddComponent<T>();
}

template <class T>
T* GetComponentInChildren(const SceneObject& object, bool includeInactive) {
    return object.GetComponentInChildren<T>(includeInactive ? Inactive::Include : Inactive::Skip);
}

// The object's own, then its children's, depth first, inactive ones too.
template <class T>
std::vector<T*> GetComponentsInChildHierarchy(Ref<const SceneObject> object) {
    return object ? object->GetComponentsInChildren<T>(Inactive::Include) : std::vector<T*>();
}

// `RendererExtensions::ClearMaterials` for the object and what is active beneath it.
void ClearMaterials(const SceneObject& object, bool isShared = false);
void ClearSharedMaterials(const SceneObject& object);
void DestroyWithMaterials(SceneObject& object);

bool IsActiveInHierarchy(const SceneObject& object);
void SetObjectActive(const Component& component, bool isActive);

// An unknown name gives the layer -1, which no mask matches.
void ChangeLayerTo(SceneObject& object, std::string_view layerName);
bool IsMatchLayerMask(const SceneObject& object, LayerMask mask);

} // namespace pindra::utilities::SceneObjectExtensions
