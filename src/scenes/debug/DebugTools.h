#pragma once

#include "engine/core/Basics.h"

namespace pindra::scenes {

// Creates the launcher, the overlay and the screens' tools, which stay for the whole run. Outside the development build
// it does nothing.
void StartDebugTools();

} // namespace pindra::scenes
