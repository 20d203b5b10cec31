/*
 * Declares the builders of two progress popups, which return the panel they add.
 */
#pragma once

#include "framework/ui/UI.h"

namespace pindra::scenes {

UIPopup& AddDifficultLevelPopup(SceneObject& popups);
UIPopup& AddProgressFeatureUnlockedPopup(SceneObject& popups);

} // namespace pindra::scenes
