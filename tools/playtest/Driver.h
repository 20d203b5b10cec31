#pragma once

// The real game on the headless host, played by the commands of docs/playtest.md. The program is a loop around
// `Execute`; tests use the driver in their own process.

#include "engine/assets/JsonField.h"
#include "engine/core/Random.h"
#include "engine/host/HeadlessHost.h"
#include "scenes/LaunchOptions.h"

#include <functional>
#include <string_view>

namespace pindra::playtest {

class Driver {
public:
    // Starts the game and runs its first frame, or with a level file as many as make it ready for taps. Throws
    // `StartupError`.
    explicit Driver(const scenes::LaunchOptions& options);

    // False for a blank line and a comment.
    static bool IsCommand(std::string_view line);

    // `{"ok":true,...}` or `{"ok":false,"error":"..."}`. Once the game has quit, every command fails.
    Json Execute(std::string_view line);

    // The game has asked to end the run, as its development tools' "delete all and quit" does. The frame that asked
    // was the last: the window would close after it, so no further frame runs here either.
    static bool HasQuit();

    HeadlessHost& Host() { return _host; }

    // Apart from the game's, so that drawing from it does not change what the game does.
    RandomGenerator& Dice() { return _dice; }

    void RunFrames(std::int64_t count = 1);
    void RunFor(Seconds duration);

    // False when the condition still does not hold after `limit`, or the game quits first.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, Seconds limit);

    // In `Screen` pixels. The finger is down for at least a frame, and the frame of its release is run too.
    void Tap(Vec2 point, Seconds heldFor = 0s);
    void Drag(Vec2 from, Vec2 to);

private:
    HeadlessHost _host;
    RandomGenerator _dice;
};

} // namespace pindra::playtest
