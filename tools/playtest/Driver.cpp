/*
 * Plays the game by queuing pointer input and running host frames, so that time passes in whole
 * frames. `Execute` parses a line, finds its command and runs it, turning an exception into a
 * failed answer. `RunFor`, `RunUntil`, `Tap` and `Drag` all advance through `RunFrames`, which
 * stops once the game has quit.
 */
#include "playtest/Driver.h"

#include "engine/core/Application.h"
#include "engine/core/WallClock.h"
#include "engine/input/Input.h"
#include "playtest/Command.h"
#include "playtest/Puzzle.h"
#include "scenes/Game.h"

#include <nlohmann/json.hpp>

namespace pindra::playtest {
namespace {

// To the nearest whole frame: 0.4 of a frame gives 0 and 0.6 gives 1.
std::int64_t FramesIn(Seconds duration) {
    return std::llround(duration / HeadlessHost::FrameDuration);
}

RunOptions WithVirtualClock(RunOptions options) {
    if (!options.startTime)
        options.startTime = WallClock::Now();
    return options;
}

} // namespace

// The dice take the complement of the game's seed, so that the two generators start from different
// seeds yet one `--seed` fixes both.
Driver::Driver(const scenes::LaunchOptions& options)
    : _host(WithVirtualClock(options.run), options.size.value_or(Host::DefaultSize)), _dice(~options.run.seed) {
    Puzzle::Watch();
    scenes::StartGame(options);
    RunFrames();
    if (!options.levelFile.empty())
        Puzzle::Settle(*this);
}

bool Driver::IsCommand(std::string_view line) {
    const auto start = line.find_first_not_of(Arguments::Blanks);
    return start != std::string_view::npos && line[start] != '#';
}

bool Driver::HasQuit() {
    return Application::IsQuitRequested();
}

Json Driver::Execute(std::string_view line) {
    if (HasQuit())
        return {{"ok", false}, {"error", "the game has quit"}};
    try {
        const Arguments arguments(line);
        Json answer{{"ok", true}};
        FindCommand(arguments).run(*this, arguments, answer);
        return answer;
    } catch (const std::exception& error) {
        return {{"ok", false}, {"error", error.what()}};
    }
}

void Driver::RunFrames(std::int64_t count) {
    for (; count > 0 && !HasQuit(); --count)
        _host.RunFrame();
}

void Driver::RunFor(Seconds duration) {
    RunFrames(FramesIn(duration));
}

// The condition is checked before each frame and once more after the last. With a limit of two
// frames it is checked three times, and one that already holds costs no frame.
bool Driver::RunUntil(const std::function<bool()>& condition, Seconds limit) {
    for (auto framesLeft = FramesIn(limit); !condition(); --framesLeft) {
        if (framesLeft <= 0 || HasQuit())
            return false;
        RunFrames();
    }
    return true;
}

// The minimum matters because `RunFor` would round a hold of 0 s to no frames, and press and
// release would then reach the game together.
void Driver::Tap(Vec2 point, Seconds heldFor) {
    Input::PushPointerDown(point);
    RunFor(std::max(heldFor, HeadlessHost::FrameDuration));
    Input::PushPointerUp(point);
    RunFrames();
}

void Driver::Drag(Vec2 from, Vec2 to) {
    constexpr int Steps = 20;
    Input::PushPointerDown(from);
    RunFrames();
    for (int step = 1; step <= Steps; ++step) {
        // Step 5 is a quarter of the way. Step 20 reaches `to` while the finger is still down, so
        // the release adds no movement.
        Input::PushPointerMove(Lerp(from, to, static_cast<float>(step) / Steps));
        RunFrames();
    }
    Input::PushPointerUp(to);
    RunFrames();
}

} // namespace pindra::playtest
