#include "framework/debug/DebugButtons.h"

#include "engine/core/Log.h"
#include "engine/core/Memory.h"

#include <cstdlib>

namespace pindra::framework {

Task<> CleanMemoryButton::CoCleanMemory() {
    // Assets go with the last object that uses them, and condemned objects with the end of this frame.
    co_await NextFrame();
    Memory::ReleaseUnused();
}

void ForceCrashButton::OnClick() {
    Log::Error("Crashing on request of the debug panel");
    std::abort();
}

} // namespace pindra::framework
