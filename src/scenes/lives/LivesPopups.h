/*
 * Adds the popups about lives under the given parent.
 */
#pragma once

#include "framework/ui/UI.h"

namespace pindra::scenes {

UIPopup& AddOutOfLivesPopup(SceneObject& popups);
UIPopup& AddLoseLivePopup(SceneObject& popups);

} // namespace pindra::scenes
