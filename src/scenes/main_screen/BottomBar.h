#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/Basics.h"

namespace pindra::scenes {

// What the screens beneath leave free above the bottom of the safe area, the raised tab included.
inline constexpr float BottomBarHeight = 240;

// The bar itself, which a list may run up to.
inline constexpr float TabHeight = 190;

// The tabs of the store, the main screen and the meta locations, on the root canvas.
void AddBottomBar(SceneObject& root);

} // namespace pindra::scenes
