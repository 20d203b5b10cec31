/*
 * Runs an engine for each test, in fixed frames of a sixtieth of a second and on a data folder
 * that outlives restarts. Quit carries the clock over into the options, so the next run goes on
 * from where the last one stopped. Log lines and errors are gathered along the way, and a test
 * fails if errors are left at its end.
 */
#include "support/EngineTest.h"

#include "engine/assets/Assets.h"
#include "engine/core/WallClock.h"
#include "engine/input/Input.h"
#include "support/LogCapture.h"

#include <cmath>

namespace pindra::tests {
namespace {

constexpr Seconds FrameDuration{1.0 / 60};

int FramesIn(Seconds duration) {
    // Rounds, since the division may fall just short of a whole number: 0.3 s has to give 18
    // frames and not 17.
    return static_cast<int>(std::lround(duration / FrameDuration));
}

} // namespace

EngineTest::EngineTest() {
    options.startTime = DateTime::FromLocal({2027, 3, 1, 12});
    options.dataFolder = _folder.Path() / "data";
    Restart();
}

EngineTest::~EngineTest() {
    // Stops the engine first, so that errors logged while it closes count too.
    Quit();
    EXPECT_THAT(_errors, IsEmpty()) << "errors were logged";
}

void EngineTest::Restart() {
    Quit();
    // Capture begins before the engine is made, so the lines of its construction are caught.
    CaptureLog(logLines, _errors);
    _engine.emplace(options);
    // Initial preferences serve one run; later runs live on what was stored.
    options.initialPreferences.clear();
    // Remembered so that Quit can tell a start time set by the test from the one this run began
    // with.
    _runStartTime = options.startTime;
}

void EngineTest::Quit() {
    // Unless the test has chosen a time of its own for the next run.
    if (_engine && options.startTime == _runStartTime)
        options.startTime = WallClock::Now();
    _engine.reset();
}

void EngineTest::PassTimeAway(Seconds duration) {
    Quit();
    // Quit has just set the start time to the present: a run begun at 12:00 that lasted 3 s, then
    // 11 h away, starts next at 23:00:03. Restart has to follow before frames can run.
    options.startTime = options.startTime.value() + duration;
}

void EngineTest::WriteDataFile(std::string_view name, std::string_view content) const {
    ASSERT_FALSE(Files::Replace(options.dataFolder / name, content));
}

std::string EngineTest::ReadDataFile(std::string_view name) const {
    return Files::Read(options.dataFolder / name).value_or("");
}

void EngineTest::OverrideAsset(std::string_view name, std::string_view content) {
    namespace fs = std::filesystem;
    // The first override copies the assets into the test's own folder and points a running engine
    // at it; later ones just replace files there.
    if (options.assetsFolder.empty()) {
        options.assetsFolder = _folder.Path() / "assets";
        Assets::CopyDataTo(options.assetsFolder);
        if (_engine)
            Assets::Open(options.assetsFolder);
    }
    const fs::path file = options.assetsFolder / name;
    fs::create_directories(file.parent_path());
    ASSERT_FALSE(Files::Replace(file, content));
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i)
        _engine->RunFrame(FrameDuration);
}

void EngineTest::RunFor(Seconds duration) {
    RunFrames(FramesIn(duration));
}

void EngineTest::Press(Vec2 point) {
    Input::PushPointerDown(point);
    RunFrames();
}

void EngineTest::MovePointer(Vec2 point) {
    Input::PushPointerMove(point);
    RunFrames();
}

void EngineTest::Release() {
    // Lets go where the pointer is now, so a press that was moved ends at its last point.
    Input::PushPointerUp(Input::PointerPosition());
    RunFrames();
}

void EngineTest::Tap(Vec2 point) {
    // Press and Release each run frames, so the two never fall into the same one.
    Press(point);
    Release();
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, Seconds limit) {
    // The condition is checked before the first frame and again after the last: a limit of 1 s
    // gives up to 60 frames and 61 checks.
    for (int framesLeft = FramesIn(limit); !condition(); --framesLeft) {
        if (framesLeft == 0)
            return false;
        RunFrames();
    }
    return true;
}

} // namespace pindra::tests
