/*
 * Runs the whole game on a private copy of its assets and gives each start a data folder of its
 * own, so that tests can change settings and begin anew without touching the project. Starts and
 * taps go through Play scripts, while the getters ask the running game's services and so need a
 * game that has been started. Events are counted from the journal that the game writes to its data
 * folder.
 */
#include "economy/flows/FlowTest.h"

#include "economy/coins/CoinsService.h"
#include "economy/lives/LivesService.h"
#include "economy/progress/ProgressLevelService.h"
#include "engine/assets/Assets.h"
#include "engine/ui/Inspection.h"
#include "monetisation/win_streak/WinStreakService.h"

#include <sstream>

namespace pindra::tests {

using namespace economy;
namespace fs = std::filesystem;

FlowTest::FlowTest() {
    options.run.assetsFolder = _folder.Path() / "assets";
    Assets::CopyDataTo(options.run.assetsFolder);
    // Copied second and with overwriting, so that the trial files replace the game's own of the
    // same name.
    fs::copy(Assets::ProjectFolder() / "../tests/playthroughs/game/trial-assets", options.run.assetsFolder,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

void FlowTest::SetConfig(const std::string& pointer, const Json& value) const {
    const fs::path file = options.run.assetsFolder / "config/economy.json";
    // The file is read anew for each change, so earlier changes are kept. A pointer to a key that
    // is not there adds it.
    Json config = ParseJsonFile(file);
    config[Json::json_pointer(pointer)] = value;
    ASSERT_FALSE(Files::Replace(file, config.dump()));
}

void FlowTest::StartOnMainScreen(int levelNumber, const PreferenceMap& more) {
    // The old run must end before its options change. The counter then gives the next one a folder
    // that no earlier start has used.
    Quit();
    options.run.dataFolder = _folder.Path() / std::to_string(++_installations);
    options.run.initialPreferences = more;
    // insert leaves existing keys alone, so a value passed in `more` wins over these two.
    options.run.initialPreferences.insert({{"VosselGDPR", 1}, {"LevelNumber", levelNumber}});
    Play("until MainScreen");
}

void FlowTest::StartInLevel(int levelNumber, const PreferenceMap& more) {
    StartOnMainScreen(levelNumber, more);
    App().StartCurrentLevel(false);
    Play("until GameScreen; wait 0.5");
}

void FlowTest::StartInLevelWithStreak() {
    StartOnMainScreen(12);
    Play("until Join; press Join; press OpenMainScreen");
    // The score is set after joining and before Play, so the level begins with a streak at stake.
    ResolveService<monetisation::WinStreakService>().Progression().SetCurrentScore(2);
    Play("press Play; until GameScreen; wait 0.5");
}

void FlowTest::PrepareLastScrew(bool isWinning) {
    for (const int hole : isWinning ? std::vector{0, 1, 2, 3, 4, 5, 6, 7} : std::vector{3})
        Play(fmt::format("screw {}; settle", hole));
}

void FlowTest::TapLastScrew(bool isWinning) {
    Play(isWinning ? "screw 8" : "screw 4");
}

EconomicsApp& FlowTest::App() {
    return ResolveService<EconomicsApp>();
}

int FlowTest::Lives() {
    return ResolveService<LivesService>().Lives();
}

int FlowTest::Coins() {
    return ResolveService<CoinsService>().Coins();
}

int FlowTest::LevelNumber() {
    return ResolveService<ProgressLevelService>().LevelNumber();
}

bool FlowTest::IsBannerShown() {
    return std::ranges::count(Inspection::VisibleTexts(), "Placeholder ad") > 0;
}

int FlowTest::CountEvents(std::string_view name) const {
    int count = 0;
    std::istringstream journal(ReadDataFile("analytics.jsonl"));
    for (std::string line; std::getline(journal, line);) {
        const Json event = Json::parse(line);
        // Adds 1 for a match and 0 otherwise. An event can be recorded for other vendors too, and
        // those records must not count.
        count += event["vendor"] == "Telvio" && event["event"] == name;
    }
    return count;
}

} // namespace pindra::tests
