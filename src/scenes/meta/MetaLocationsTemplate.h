#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "framework/Basics.h"
#include "meta/view/MetaLocationBackground.h"

namespace pindra::scenes {

// `MetaLocationsService` with its carousel, camera and sky: a child of the application root.
void BuildMetaLocations(SceneObject& root);

// Its pieces. The sky goes beneath the camera's object.
Camera& AddLocationsCamera(SceneObject& environment);
meta::MetaLocationBackground& AddSky(SceneObject& eye);
void BuildFinishEffect(SceneObject& root);

} // namespace pindra::scenes
