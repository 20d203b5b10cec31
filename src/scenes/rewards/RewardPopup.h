/*
 * Declares the builder that adds the popup for a single reward under `popups` and returns it.
 */
#pragma once

#include "framework/ui/UI.h"

namespace pindra::scenes {

UIPopup& AddAcquireSingleRewardPopup(SceneObject& popups);

} // namespace pindra::scenes
