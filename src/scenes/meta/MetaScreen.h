#pragma once

#include "framework/ui/UI.h"

namespace pindra::scenes {

ScreenTemplate DeclareMetaLocationsScreen();

} // namespace pindra::scenes
