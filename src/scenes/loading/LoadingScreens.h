#pragma once

#include "framework/ui/UI.h"

namespace pindra::scenes {

// The game's name over a bar that fills while the SDK starts, on a canvas of its own. For the entry scene.
void BuildBootCanvas(SceneObject& canvas);

// The same picture with the bar full, which the main scene shows until the first level or the main screen.
ScreenTemplate DeclarePreLoadingScreen();

ScreenTemplate DeclareLoadingScreen();

} // namespace pindra::scenes
