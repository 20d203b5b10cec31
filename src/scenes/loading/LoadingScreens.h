#pragma once

#include "engine/render/gl/LaunchPicture.h"
#include "framework/ui/UI.h"

namespace pindra::scenes {

// The game's name over a bar that fills while the SDK starts, on a canvas of its own. For the entry scene.
void BuildBootCanvas(SceneObject& canvas);

// The same picture with the bar full, which the main scene shows until the first level or the main screen.
ScreenTemplate DeclarePreLoadingScreen();

ScreenTemplate DeclareLoadingScreen();

// What the window shows from the moment it opens until the boot picture is ready: its sky and its logo, where the boot
// picture has them.
LaunchScreen BootLaunchScreen();

} // namespace pindra::scenes
