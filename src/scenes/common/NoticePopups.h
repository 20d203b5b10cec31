#pragma once

#include "framework/ui/panels/UIPanel.h"

namespace pindra::scenes {

// A toast over everything else. Taps pass through it.
UIPopup& AddMessagePopup(SceneObject& popups);

// Keeps the player's hands off while an ad or a purchase is under way.
UIPopup& AddLoadingPopup(SceneObject& popups);

} // namespace pindra::scenes
