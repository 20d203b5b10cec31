/*
 * Gives other code the win screen's template through a single function.
 */
#pragma once

#include "framework/ui/UI.h"

namespace pindra::scenes {

ScreenTemplate DeclareWinScreen();

} // namespace pindra::scenes
