#pragma once

#include "scenes/LaunchOptions.h"

namespace pindra::scenes {

inline constexpr const char* GameName = "Pindra";

// Puts the game together in a run that has just begun: reads what must be sound before the first frame, registers the
// scenes and loads the first. Both programs and the tests start here. Throws `StartupError`.
void StartGame(const LaunchOptions& options);

} // namespace pindra::scenes
