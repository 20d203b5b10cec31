#pragma once

#include "engine/scene/SceneObject.h"

namespace pindra::scenes {

// The banner service, and the house ad that it shows along the bottom of the canvas until the SDK has a banner.
void AddBannerAds(SceneObject& canvas);

} // namespace pindra::scenes
