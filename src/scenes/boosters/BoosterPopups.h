/*
 * Each function adds its popup under `popups` and returns it.
 */
#pragma once

#include "framework/ui/panels/UIPanel.h"

namespace pindra::scenes {

UIPopup& AddAcquireBoosterPopup(SceneObject& popups);
UIPopup& AddBoosterUnlockedPopup(SceneObject& popups);

} // namespace pindra::scenes
