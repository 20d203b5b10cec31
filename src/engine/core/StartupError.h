#pragma once

#include "engine/core/Basics.h"

#include <stdexcept>

namespace pindra::engine {

// The game cannot start: a bad option, unusable assets, no display. `main` prints the text and exits with status 2.
// Throw it while the game is put together, before the first frame; from a hook or a task it would only be logged.
class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace pindra::engine
