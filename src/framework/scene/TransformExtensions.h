#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/Basics.h"

namespace pindra::framework::TransformExtensions {

// The children leave the container at once, so that it can be filled again, and are destroyed at the end of the frame.
// An absent container is left alone.
void RemoveAllChildren(Ref<SceneObject> container);
void RemoveAllChildren(Ref<SceneObject> container, const std::function<bool(SceneObject&)>& predicate);

} // namespace pindra::framework::TransformExtensions
