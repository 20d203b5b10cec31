#pragma once

#include "framework/messages/MessageManager.h"
#include "gameplay/flow/LevelMessages.h"

namespace pindra::economy {

// These bracket every popup over a running level. The puzzle plays on; only the banner follows them.

inline void PauseLevel() {
    DispatchMessage(gameplay::MessageGameLevelPause{.isPaused = true});
}

inline void ResumeLevel() {
    DispatchMessage(gameplay::MessageGameLevelPause{.isPaused = false});
}

} // namespace pindra::economy
