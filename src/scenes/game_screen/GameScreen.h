#pragma once

#include "framework/ui/UI.h"

namespace pindra::scenes {

// Frames the puzzle, in the room that `StageLayout` leaves above and below it.
ScreenTemplate DeclareGameScreen();

} // namespace pindra::scenes
