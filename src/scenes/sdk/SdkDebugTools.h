#pragma once

#include "engine/scene/SceneObject.h"

namespace pindra::scenes {

// A canvas with the widget that opens the SDK's debug panel.
void BuildSdkDebugTools(SceneObject& canvas);

} // namespace pindra::scenes
