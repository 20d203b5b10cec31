/*
 * Runs the game through a playtest driver and carries the data folder and the clock from one run
 * to the next, so a test can quit and start again as a player would.
 */
#include "game_support/GameTest.h"

#include "engine/core/WallClock.h"
#include "support/LogCapture.h"

namespace pindra::tests {

GameTest::GameTest() {
    options.run.dataFolder = _dataFolder.Path();
    options.run.startTime = DateTime::FromLocal({2027, 3, 1, 12});
}

GameTest::~GameTest() {
    // Quitting first lets errors logged during the shutdown count too.
    Quit();
    EXPECT_THAT(_errors, IsEmpty()) << "errors were logged";
}

void GameTest::Start(Seconds away) {
    Quit();
    CaptureLog(logLines, _errors);
    options.run.startTime = *options.run.startTime + away;
    _driver.emplace(options);
    // Initial preferences apply to one start only, so a later run keeps what the game has stored.
    options.run.initialPreferences.clear();
}

void GameTest::Quit() {
    // The clock is read before the driver goes, so `away` counts from the end of this run.
    if (_driver)
        options.run.startTime = WallClock::Now();
    _driver.reset();
}

Json GameTest::Play(std::string_view commands) {
    Json answer;
    while (!commands.empty()) {
        const std::string_view command = commands.substr(0, commands.find_first_of(";\n"));
        // The separator goes too, but the last command may have none: with 4 characters left,
        // min(4, 5) removes 4.
        commands.remove_prefix(std::min(commands.size(), command.size() + 1));
        if (!playtest::Driver::IsCommand(command))
            continue;
        answer = Driver().Execute(command);
        if (answer["ok"] == false)
            throw std::runtime_error(fmt::format("{}: {}", command, answer["error"].get<std::string>()));
    }
    return answer;
}

playtest::Driver& GameTest::Driver() {
    if (!_driver)
        Start();
    return *_driver;
}

void GameTest::WriteDataFile(std::string_view name, std::string_view content) const {
    ASSERT_FALSE(Files::Replace(options.run.dataFolder / name, content));
}

std::string GameTest::ReadDataFile(std::string_view name) const {
    return Files::Read(options.run.dataFolder / name).value_or("");
}

} // namespace pindra::tests
