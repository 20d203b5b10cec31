#pragma once

#include "framework/ui/panels/UIPanel.h"
#include "scenes/theme/Buttons.h"

namespace pindra::scenes {

UIPopup& AddSettingsPopup(SceneObject& popups);

// For the main screen: a round button that opens the popup.
ButtonNode AddSettingsButton(SceneObject& parent);

} // namespace pindra::scenes
