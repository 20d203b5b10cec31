/*
 * Declares the template of the main screen for the interface's list.
 */
#pragma once

#include "framework/ui/UI.h"

namespace pindra::scenes {

ScreenTemplate DeclareMainScreen();

} // namespace pindra::scenes
