#pragma once

// Scenes for trying one thing out. Only the development build opens them; see docs/debug-tools.md.

#include "scenes/LaunchOptions.h"

namespace pindra::scenes {

// Loads the scene that the options name. Throws `StartupError` for an unknown name, and in any other build.
void StartDevelopmentScene(const LaunchOptions& options);

// They last for the run.
void AddHotkeys();

} // namespace pindra::scenes
