#pragma once

#include "engine/ui/RectTransform.h"
#include "framework/Basics.h"

namespace pindra::scenes {

// The badge and the blocker of the bottom bar's meta tab. `plate` is where the tab's face lies within it.
void AddMetaTabWidgets(SceneObject& tab, Insets plate);

} // namespace pindra::scenes
