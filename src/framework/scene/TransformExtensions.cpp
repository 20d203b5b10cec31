/*
 * Walks the direct children of a scene object and builds the removal of children on that walk.
 */
#include "framework/scene/TransformExtensions.h"

namespace pindra::framework {

void TransformExtensions::GetChildren(Ref<SceneObject> container, const std::function<bool(SceneObject&)>& predicate,
                                      const std::function<void(SceneObject&)>& action) {
    // Counting down keeps the indexes still to come valid when the action takes the child away: of
    // three children, removing number 2 leaves 0 and 1 where they were. An absent container counts
    // as having no children.
    for (int i = container ? container->ChildCount() : 0; i-- > 0;) {
        if (SceneObject& child = container->Child(i); predicate(child))
            action(child);
    }
}

void TransformExtensions::RemoveAllChildren(Ref<SceneObject> container) {
    RemoveAllChildren(container, [](SceneObject&) { return true; });
}

void TransformExtensions::RemoveAllChildren(Ref<SceneObject> container,
                                            const std::function<bool(SceneObject&)>& predicate) {
    GetChildren(container, predicate, [](SceneObject& child) {
        // Out of a hidden container it would otherwise wake up for the rest of the frame.
        child.SetActive(child.IsActiveInHierarchy());
        child.SetParent(nullptr);
        child.Destroy();
    });
}

} // namespace pindra::framework
