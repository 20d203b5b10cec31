#pragma once

#include "engine/core/Basics.h"

#include <cstdint>

namespace pindra::engine {

struct RunOptions {
    std::uint64_t seed = 1;
};

// One run of the game. A host makes the engine, has the game load its first scene, and then calls `RunFrame` for as
// long as it likes. Destroying the engine destroys the scenes and clears all class-wide state, after which another run
// can begin. There is one at a time.
class Engine {
public:
    explicit Engine(const RunOptions& options = {});
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    // Everything but drawing, which changes nothing and is the host's to ask for.
    void RunFrame(Seconds realDelta);

    // Between frames.
    void SetFocused(bool isFocused);
};

} // namespace pindra::engine
