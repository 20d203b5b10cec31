#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/Basics.h"

namespace pindra::framework::TransformExtensions {

// Calls `action` for the direct children that `predicate` accepts, last first, so it may take away the one it is given.
void GetChildren(Ref<SceneObject> container, const std::function<bool(SceneObject&)>& predicate,
                 const std::function<void(SceneObject&)>& action);

// The children leave the container at once, so that it can be filled again, and are destroyed at the end of the frame.
// An absent container is left alone.
void RemoveAllChildren(Ref<SceneObject> container);
void RemoveAllChildren(Ref<SceneObject> container, const std::function<bool(SceneObject&)>& predicate);

} // namespace pindra::framework::TransformExtensions
