#pragma once

#include "monetisation/win_streak/UITempWinStreakProgression.h"
#include "scenes/theme/Node.h"

namespace pindra::scenes {

// A rail with a stop for each score, the player's marker on its left and the prizes on its right. It fills its parent.
Node<monetisation::UITempWinStreakProgression> AddWinStreakTrack(SceneObject& parent);

} // namespace pindra::scenes
