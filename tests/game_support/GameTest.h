#pragma once

#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "playtest/Driver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace pindra::tests {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The whole game in this process, played by playtest's commands, so that a test can also reach its services and
// objects. It starts at the first command. A logged error fails the test unless the test takes it.
class GameTest : public testing::Test {
protected:
    GameTest();
    ~GameTest() override;

    // Ends the run, if there is one, and begins another on the same data folder, `away` after the last one ended.
    void Start(Seconds away = 0s);
    void Quit();

    // Commands, one a line or between semicolons. One that fails throws, which fails the test. Gives the last answer.
    Json Play(std::string_view commands);
    Json State() { return Play("state"); }

    // Starts the game if it is not running.
    playtest::Driver& Driver();

    void WriteDataFile(std::string_view name, std::string_view content) const;
    std::string ReadDataFile(std::string_view name) const;

    // The error and exception lines logged since the last call.
    std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }

    // For the next start. The initial preferences serve one start only.
    scenes::LaunchOptions options;

    // Every line of every run of this test.
    std::vector<std::string> logLines;

private:
    TemporaryFolder _dataFolder;
    std::vector<std::string> _errors;
    std::optional<playtest::Driver> _driver;
};

} // namespace pindra::tests
