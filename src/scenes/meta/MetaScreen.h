#pragma once

#include "framework/ui/UI.h"
#include "scenes/theme/Widgets.h"

namespace pindra::scenes {

ScreenTemplate DeclareMetaLocationsScreen();

// A bubble whose tip is at the object's position.
Counter AddBuildingCounter(SceneObject& parent);

// A `FlyItem_02` that shows the currency.
void BuildPiece(SceneObject& root);

} // namespace pindra::scenes
