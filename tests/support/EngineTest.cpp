#include "support/EngineTest.h"

#include <cmath>

namespace pindra::tests {
namespace {

constexpr Seconds FrameDuration{1.0 / 60};

int FramesIn(Seconds duration) {
    return static_cast<int>(std::lround(duration / FrameDuration));
}

} // namespace

EngineTest::EngineTest() {
    Restart();
}

EngineTest::~EngineTest() {
    Quit();
    EXPECT_THAT(_errors, IsEmpty()) << "errors were logged";
}

void EngineTest::Restart() {
    Quit();
    Log::SetConsoleEnabled(false);
    Log::LineWritten().Subscribe(Lifetime::Endless(), [this](LogType type, std::string_view text) {
        logLines.emplace_back(text);
        if (type >= LogType::Error)
            _errors.emplace_back(text);
    });
    _engine.emplace(options);
}

void EngineTest::Quit() {
    _engine.reset();
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i)
        _engine->RunFrame(FrameDuration);
}

void EngineTest::RunFor(Seconds duration) {
    RunFrames(FramesIn(duration));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, Seconds limit) {
    for (int framesLeft = FramesIn(limit); !condition(); --framesLeft) {
        if (framesLeft == 0)
            return false;
        RunFrames();
    }
    return true;
}

} // namespace pindra::tests
