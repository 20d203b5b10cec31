#pragma once

#include "framework/ui/panels/UIPanel.h"

namespace pindra::scenes {

// A toast over everything else. Taps pass through it.
UIPopup& AddMessagePopup(SceneObject& popups);

// Says for a while that progress is not being saved, and again on each screen while that lasts. Taps pass through it.
void AddNotSavingBanner(SceneObject& canvas);

// Keeps the player's hands off while an ad or a purchase is under way.
UIPopup& AddLoadingPopup(SceneObject& popups);

} // namespace pindra::scenes
