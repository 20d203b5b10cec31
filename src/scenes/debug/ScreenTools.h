#pragma once

#include "engine/scene/SceneObject.h"

namespace pindra::scenes {

// A drawer at the left edge with the tools of the screen that shows. It keeps out of the way of popups.
void AddScreenTools(SceneObject& canvas);

} // namespace pindra::scenes
