/*
 * Creates, looks up and destroys scene objects and works on their materials and layers. Creation
 * in a parent runs the template first and then overrides its pose. Clearing materials walks the
 * renderers beneath an object and leaves the decision about each to `RendererExtensions`.
 * Destruction relies on that clearing and has to come after it.
 */
#include "utilities/scene/SceneObjectExtensions.h"

#include "utilities/scene/RendererExtensions.h"
#include "utilities/scene/TransformExtensions.h"

namespace pindra::utilities::SceneObjectExtensions {

SceneObject& InstantiateInParent(std::string name, const Template& build, SceneObject& parent, bool saveOffsets) {
    return parent.Instantiate(std::move(name), [&](SceneObject& object) {
        // The template comes first, so that the active state and pose set below win over its own.
        build(object);
        object.SetActive(true);

        // The reset leaves the size alone, so the position is all that there is to put back.
        const Vec2 position = saveOffsets ? object.RequireComponent<RectTransform>().AnchoredPosition() : Vec2(0);
        // The object already has this parent, so this only resets the pose.
        TransformExtensions::SetParentAndResetTransform(object, object.Parent());
        if (saveOffsets)
            object.RequireComponent<RectTransform>().SetAnchoredPosition(position);
    });
}

SceneObject& CreateEmptyChild(SceneObject& parent, std::string name) {
    return parent.CreateChild(std::move(name));
}

RectTransform* ConvertToRectTransform(const SceneObject& object) {
    return object.GetComponent<RectTransform>();
}

void ClearMaterials(const SceneObject& object, bool isShared) {
    for (Drawable* const renderer : object.GetComponentsInChildren<Drawable>())
        RendererExtensions::ClearMaterials(renderer, isShared);
}

void ClearSharedMaterials(const SceneObject& object) {
    // Here a material stays unless its name marks it as a copy.
    ClearMaterials(object, true);
}

void DestroyWithMaterials(SceneObject& object) {
    // Must come before the destruction, while the renderers can still be reached through the
    // object.
    ClearMaterials(object);
    object.Destroy();
}

bool IsActiveInHierarchy(const SceneObject& object) {
    return object.IsActiveInHierarchy();
}

void SetObjectActive(const Component& component, bool isActive) {
    component.Object().SetActive(isActive);
}

void ChangeLayerTo(SceneObject& object, std::string_view layerName) {
    object.SetLayer(Layers::Find(layerName));
}

bool IsMatchLayerMask(const SceneObject& object, LayerMask mask) {
    // One shared bit is enough, as any value but zero converts to true.
    return mask & Layers::Mask(object.Layer());
}

} // namespace pindra::utilities::SceneObjectExtensions
