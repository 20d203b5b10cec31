#pragma once

#include "framework/ui/panels/UIPanel.h"

namespace pindra::scenes {

// A toast over everything else. Taps pass through it.
UIPopup& AddMessagePopup(SceneObject& popups);

// Says that progress is not being saved, until the player puts it away. Taps pass through it but for its button.
void AddNotSavingBanner(SceneObject& canvas);

// Keeps the player's hands off while an ad or a purchase is under way.
UIPopup& AddLoadingPopup(SceneObject& popups);

} // namespace pindra::scenes
