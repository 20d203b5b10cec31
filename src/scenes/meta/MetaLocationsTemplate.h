#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/Basics.h"

namespace pindra::scenes {

// `MetaLocationsService` with its carousel, camera and sky: a child of the application root.
void BuildMetaLocations(SceneObject& root);

} // namespace pindra::scenes
