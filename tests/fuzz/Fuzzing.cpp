/*
 * Starts one quiet engine per process, however often it is asked, and turns a broken promise into
 * a message and an abort.
 */
#include "Fuzzing.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace pindra::fuzz {

void StartEngine() {
    static std::optional<Engine> engine;
    if (engine)
        return;
    Log::SetConsoleEnabled(false);
    engine.emplace(RunOptions{.startTime = DateTime::FromLocal({2027, 3, 1, 12})});
}

void Fault(std::string_view what) {
    // A string_view need not end in a zero, so its length is passed along.
    std::fprintf(stderr, "fault: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

} // namespace pindra::fuzz
