#pragma once

#include "engine/scene/SceneObject.h"

namespace pindra::scenes {

// The console with the log and the game's panels, closed. Launchers are made on the same canvas.
void AddDebugOverlay(SceneObject& canvas);

} // namespace pindra::scenes
