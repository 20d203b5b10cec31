#pragma once

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace pindra::tests {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A running engine on a virtual clock of 60 frames a second. A logged error fails the test unless the test takes it.
// The wall clock starts at noon on 1 March 2027, local time. It and the test's own data folder outlast a restart.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    // Ends the run and begins another with `options`, as a player closing and opening the game would.
    void Restart();
    void Quit();

    // Quits, and lets the wall clock run on until the next `Restart`.
    void PassTimeAway(Seconds duration);

    // These work between runs too. A missing file reads as empty.
    void WriteDataFile(std::string_view name, std::string_view content) const;
    std::string ReadDataFile(std::string_view name) const;

    // Replaces or adds a file, such as "levels/001.json", in the test's own copy of the assets. What was read from it
    // already changes only with a restart.
    void OverrideAsset(std::string_view name, std::string_view content);

    void RunFrames(int count = 1);
    void RunFor(Seconds duration);

    // False when the condition still does not hold after `limit`.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, Seconds limit = 60s);

    void SetFocused(bool isFocused) { _engine->SetFocused(isFocused); }

    // The finger, in pixels from the bottom left. Each step runs a frame, so a tap takes two.
    void Press(Vec2 point);
    void MovePointer(Vec2 point);
    void Release();
    void Tap(Vec2 point);

    // A new object at the top of the active scene.
    static SceneObject& CreateObject(std::string name = "Object") {
        return Scenes::Active().CreateChild(std::move(name));
    }

    // The error and exception lines logged since the last call.
    std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }

    // The initial preferences are used up by the next restart.
    RunOptions options;

    // Every line of every run of this test.
    std::vector<std::string> logLines;

private:
    std::vector<std::string> _errors;
    TemporaryFolder _folder;
    std::optional<DateTime> _runStartTime;
    std::optional<Engine> _engine;
};

} // namespace pindra::tests
