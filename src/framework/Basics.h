#pragma once

#include "engine/core/Basics.h"

namespace pindra {

namespace framework {}

// Like the engine's, the framework's names need no prefix in the folders above it.
using namespace framework;

} // namespace pindra
