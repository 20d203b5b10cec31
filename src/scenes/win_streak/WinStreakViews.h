#pragma once

#include "framework/ui/UI.h"
#include "scenes/theme/Node.h"

namespace pindra::scenes {

ScreenTemplate DeclareWinStreakScreen();

// For the main screen.
Node<> AddWinStreakButton(SceneObject& parent);

// The picture and the words that tell what is at stake, for a column on a card.
void AddWinStreakWarning(SceneObject& column);
UIPopup& AddLoseWinStreakProgressPopup(SceneObject& popups);

// What one milestone pays.
UIPopup& AddWinStreakRewardPopup(SceneObject& popups);

} // namespace pindra::scenes
