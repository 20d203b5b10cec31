/*
 * Proves that an event of play is saved whole or not at all. Each scenario is first played with a
 * preloaded library that only counts writes, which gives the range of writes that belong to the
 * event. It is then played again from the same start for each write in that range, and killed just
 * before it. After each run the game starts once more without the library, and the scenario's
 * check judges the state and reports it finds. The first failure throws and ends the soak.
 */
#include "engine/core/Build.h"
#include "engine/storage/Files.h"
#include "soak/Game.h"
#include "soak/Soak.h"

#include <fmt/format.h>

#include <cstdlib>
#include <functional>
#include <sstream>

namespace pindra::tools {
namespace {

// The next start begins at the same moment as the run before it, so that no timer gives a life meanwhile.
constexpr char Morning[] = "2027-03-01T12:00:00";
constexpr std::int64_t StartLevel = 51;
constexpr std::int64_t StartCoins = 300;
constexpr std::int64_t StartLives = 3;

void Require(bool holds, std::string_view complaint) {
    if (!holds)
        throw std::runtime_error(std::string(complaint));
}

// What the game holds once it has started again on what a run left, and the reports that reached the journal.
struct Outcome {
    Json state;
    std::vector<Json> reports; // One vendor's, so that each event is there once.

    // A missing record or member reads as -1, which the checks refuse: level -1 would make -52
    // wins, where only 0 or 1 may pass.
    std::int64_t Value(std::string_view record, std::string_view member) const {
        const Json data = Record(state, record);
        return data.is_object() && data.contains(member) ? data[member]["Value"].get<std::int64_t>() : -1;
    }
    // A preference that was never written counts as 0, so the count of watched videos needs no
    // starting value.
    std::int64_t Preference(const std::string& key) const {
        return state["prefs"].contains(key) ? state["prefs"][key].get<std::int64_t>() : 0;
    }
    std::int64_t Level() const { return Value("SaveDataProgressLevel", "LevelNumber"); }
    std::int64_t Coins() const { return Value("SaveDataCoins", "Coins"); }
    std::int64_t Lives() const { return Value("SaveDataLives", "Lives"); }
    std::int64_t Score() const { return Value("SaveDataWinStreak", "CurrentScore"); }

    // Counts the reports of the event that carry all the given properties. One that a report lacks
    // compares as null and does not match; with none given, the name alone decides.
    std::int64_t Reported(std::string_view event, const Json& properties = Json::object()) const {
        return std::ranges::count_if(reports, [&](const Json& report) {
            if (report["event"] != event)
                return false;
            return std::ranges::all_of(properties.items(), [&](const auto& item) {
                return report["properties"].value(item.key(), Json()) == item.value();
            });
        });
    }
};

// One event of play, killed before each of its writes in turn.
struct Scenario {
    std::string name;
    std::int64_t score = 0; // Of the win streak, joined.
    std::int64_t lives = StartLives;
    std::vector<std::string> setUp;
    // Ends with a wait in each scenario, so that late writes still fall inside the counted range.
    std::vector<std::string> event;

    // Given what the run left, and what the run that was never killed left.
    std::function<void(const Outcome& outcome, const Outcome& whole)> check;
};

// Level and lives go in as plain numbers, the SaveData records as JSON text with their members
// wrapped the way Outcome::Value unwraps them: 300 coins become
// {"Coins":{"Value":300},"Version":"1.0"}.
Json StartingPreferences(std::int64_t score, std::int64_t lives) {
    const auto text = [](const Json& record) { return Json(record.dump()); };
    const auto value = [](const Json& value) { return Json{{"Value", value}}; };
    return {
        {"VosselGDPR", 1},
        {"LevelNumber", StartLevel},
        {"Lives", lives},
        {"SaveDataCoins", text({{"Coins", value(StartCoins)}, {"Version", "1.0"}})},
        {"SaveDataAds", text({{"IsNoAdsActivated", value(true)}, {"Version", "1.0"}})},
        {"SaveDataProgressFeatures", text({{"LastSeenFeatureUnlockOnLevelNumber", value(999)}, {"Version", "1.0"}})},
        {"SaveDataOffers", text({{"OffersMainDailyCancelCooldownTime", value("2027-03-20T00:00:00")},
                                 {"OffersMainPermanentCancelCooldownTime", value("2027-03-20T00:00:00")},
                                 {"Version", "1.0"}})},
        {"SaveDataWinStreak", text({{"IsUserJoined", value(true)},
                                    {"CurrentScore", value(score)},
                                    {"LastSeenScore", value(score)},
                                    {"BestScore", value(score)},
                                    {"ActiveStateEndTime", value("2027-03-02T12:00:00")},
                                    {"Version", "1.0"}})},
    };
}

// A journal that does not exist gives no reports. A line that is not whole JSON throws, and so
// fails the run.
std::vector<Json> Reports(const Game& game) {
    std::vector<Json> reports;
    std::istringstream lines(Files::Read(game.DataFolder() / "analytics.jsonl").value_or(""));
    for (std::string line; std::getline(lines, line);) {
        Json report = Json::parse(line);
        if (report["vendor"] == "Telvio")
            reports.push_back(std::move(report));
    }
    return reports;
}

// The environment that the library reads, for the starts that follow; an empty value removes the variable.
void SetEnvironment(const std::vector<std::pair<const char*, std::string>>& variables) {
    // A started game has its own copy of the environment, so the variables must be set before
    // Game::Start and can be removed right after it.
    for (const auto& [name, value] : variables) {
        if (value.empty())
            unsetenv(name);
        else
            setenv(name, value.c_str(), 1);
    }
}

// No file yet means no write yet. The library puts a newline after the number, where stoll stops
// reading.
std::int64_t WritesSoFar(const std::filesystem::path& countFile) {
    return std::stoll(Files::Read(countFile).value_or("0"));
}

class Runner {
public:
    Runner(const SoakOptions& options, const TemporaryFolder& scratch)
        : _playtest(options.playtest),
          _scratch(scratch),
          _library(std::filesystem::path(Build::BinaryDirectory()) / "tools" / "libstop-at-write.so") {
        // The dynamic loader only warns about a preloaded library that it cannot find and runs the
        // program without it, so no write would be counted or killed.
        Require(std::filesystem::exists(_library), "missing " + _library.string());
    }

    // Gives the number of runs.
    std::int64_t Run(const Scenario& scenario) {
        // Counted once, in a run that nobody kills.
        const std::filesystem::path countFile = _scratch.Path() / "writes";
        Game counted(_playtest, Fresh("counted"));
        // The library compares the beginnings of paths, so without the slash at the end a
        // neighbour such as counted2 would match too. With no number to stop at, it only counts.
        SetEnvironment({{"LD_PRELOAD", _library.string()},
                        {"PINDRA_STOP_FOLDER", counted.DataFolder().string() + "/"},
                        {"PINDRA_STOP_AT_WRITE", ""},
                        {"PINDRA_WRITE_COUNT", countFile.string()}});
        counted.Start(1, StartingPreferences(scenario.score, scenario.lives), Morning);
        // Removed at once, so that StartAgain runs without the library and the killed runs leave
        // the count file alone.
        SetEnvironment({{"LD_PRELOAD", ""}, {"PINDRA_WRITE_COUNT", ""}});
        Play(counted, scenario.setUp);
        // If the set-up ends at 40 writes and the event at 46, writes 41 to 46 are the event's.
        const std::int64_t first = WritesSoFar(countFile) + 1;
        Play(counted, scenario.event);
        // Read before Quit, so that the writes of quitting stay out of the range.
        const std::int64_t last = WritesSoFar(countFile);
        counted.Quit();
        const Outcome whole = StartAgain(counted, scenario.name + ", never killed");
        // The whole outcome must pass its own check before any killed run is compared with it.
        scenario.check(whole, whole);

        for (std::int64_t write = first; write <= last; ++write) {
            const std::string where =
                fmt::format("{}, killed before write {} of {} to {}", scenario.name, write, first, last);
            Game game(_playtest, Fresh("killed"));
            SetEnvironment({{"LD_PRELOAD", _library.string()},
                            {"PINDRA_STOP_FOLDER", game.DataFolder().string() + "/"},
                            {"PINDRA_STOP_AT_WRITE", std::to_string(write)}});
            // The same start as in the counted run, because a write number means the same moment
            // only if both runs make their writes in the same order.
            game.Start(1, StartingPreferences(scenario.score, scenario.lives), Morning);
            SetEnvironment({{"LD_PRELOAD", ""}, {"PINDRA_STOP_AT_WRITE", ""}});
            try {
                Play(game, scenario.setUp);
                Play(game, scenario.event);
            } catch (const std::exception&) { // Killed, as it should be.
            }
            // Called whether the commands threw or all went through, so that no run is still going
            // when the next start opens its folder.
            game.Kill();
            try {
                scenario.check(StartAgain(game, where), whole);
            } catch (const std::exception& error) {
                throw std::runtime_error(fmt::format("{}: {}", where, error.what()));
            }
        }
        // The killed runs and the counted one: writes 41 to 46 give 46 - 41 + 2 = 7. An event
        // without writes gives 1.
        return last - first + 2;
    }

private:
    // Emptied each time, so that nothing an earlier kill left reaches the next run. The counted
    // game still exists while the others run, hence the different names.
    std::filesystem::path Fresh(std::string_view name) const {
        const std::filesystem::path folder = _scratch.Path() / name;
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        return folder;
    }

    static void Play(Game& game, const std::vector<std::string>& commands) {
        for (const std::string& command : commands)
            game.Ask(command);
    }

    // Once the next start has had its frames to settle what the last run left.
    Outcome StartAgain(Game& game, std::string_view where) {
        // No preferences are passed, so that the game starts on what the last run saved.
        game.Start(2, Json::object(), Morning);
        game.Ask("wait 3");
        Outcome outcome{.state = game.State(), .reports = Reports(game)};
        RequireNoNegativeCount(outcome.state);
        ErrorTally tally;
        Require(tally.Add(game.Quit(), {}), fmt::format("{}: the next start logged {}", where,
                                                        tally.unexplained.empty() ? "" : tally.unexplained[0]));
        return outcome;
    }

    std::filesystem::path _playtest;
    const TemporaryFolder& _scratch;
    std::filesystem::path _library;
};

const std::vector<std::string> ToTheLevel{"until Play", "press Play", "until Pause"};

// A level won or not: with its streak point and, collected at once or at the next start, its coins.
void RequireWholeWin(const Outcome& outcome, std::int64_t score, std::int64_t regularReward) {
    // With a streak of 6 and a reward of 40, what passes is level 51, streak 6 and 300 coins, or
    // level 52, streak 7 and 340 coins.
    const std::int64_t won = outcome.Level() - StartLevel;
    Require(won == 0 || won == 1, fmt::format("level {}", outcome.Level()));
    Require(outcome.Score() == score + won,
            fmt::format("level {} with a streak of {}", outcome.Level(), outcome.Score()));
    // At most, not exactly: a kill may lose the report of a win that was saved, but a report
    // without the win fails.
    Require(outcome.Reported("game_complete_level", {{"level_number", StartLevel}}) <= won,
            fmt::format("level {} completed and reported, at level {}", StartLevel, outcome.Level()));
    // Coins are not compared while the reward is unknown (-1), nor once a video was watched,
    // because the roulette's own check covers that sum.
    if (regularReward >= 0 && outcome.Preference("Vossel.RewardedVideoCount") == 0) {
        Require(outcome.Coins() == StartCoins + won * regularReward,
                fmt::format("level {} with {} coins", outcome.Level(), outcome.Coins()));
        Require(outcome.Reported("virtual_currency_earn", {{"placement", "level_completed"}}) <= won,
                "a regular reward reported twice");
    }
}

// The life and the streak that leaving costs go together, and the reports follow them.
void RequireWholeForfeit(const Outcome& outcome, std::string_view report, std::string_view placement) {
    // Two outcomes pass: 3 lives with a streak of 12, or 2 lives with 10. The streaks are fixed
    // here, so a scenario with this check must start with a score of 12.
    const std::int64_t lost = StartLives - outcome.Lives();
    Require(lost == 0 || lost == 1, fmt::format("{} lives", outcome.Lives()));
    Require(outcome.Score() == (lost == 1 ? 10 : 12),
            fmt::format("{} lives with a streak of {}", outcome.Lives(), outcome.Score()));
    Require(outcome.Level() == StartLevel, fmt::format("level {}", outcome.Level()));
    Require(outcome.Reported(report) <= lost, fmt::format("{} reported with {} lives", report, outcome.Lives()));
    const std::int64_t spends =
        outcome.Reported("virtual_currency_spend", {{"name", "lives"}, {"placement", placement}});
    Require(spends <= lost, fmt::format("a life spent and reported {} times, with {} lives", spends, outcome.Lives()));
}

} // namespace

void SoakWithWriteKills(const SoakOptions& options) {
    // Declared before the runner, which keeps a reference to it, and so destroyed after it.
    const TemporaryFolder scratch;
    Runner runner(options, scratch);
    // Set by the first scenario's check and read by the second's. The regular reward must
    // therefore stay ahead of the roulette, or the coins of a kill before the video would go
    // unchecked.
    std::int64_t regularReward = -1;

    const std::vector<Scenario> scenarios{
        {.name = "a win with its regular reward",
         .score = 6,
         .setUp = ToTheLevel,
         .event = {"solve", "until RegularReward", "press RegularReward", "wait 3"},
         .check =
             [&](const Outcome& outcome, const Outcome& whole) {
                 regularReward = whole.Coins() - StartCoins;
                 RequireWholeWin(outcome, 6, regularReward);
             }},
        {.name = "a win with the roulette",
         .score = 6,
         .setUp = ToTheLevel,
         .event = {"solve", "until RewardPerAds", "press RewardPerAds", "until AdClose", "press AdClose", "wait 4"},
         .check =
             [&](const Outcome& outcome, const Outcome& whole) {
                 RequireWholeWin(outcome, 6, regularReward);
                 const std::int64_t watched = outcome.Preference("Vossel.RewardedVideoCount");
                 // A saved video count demands the won level and the coins of the run never
                 // killed. Without it, RequireWholeWin has already held the coins to the regular
                 // reward or none.
                 Require(watched == 0 || (outcome.Level() == StartLevel + 1 && outcome.Coins() == whole.Coins()),
                         fmt::format("a video watched, at level {} with {} coins", outcome.Level(), outcome.Coins()));
                 Require(outcome.Reported("virtual_currency_earn", {{"placement", "win_get_x_coins"}}) <= watched,
                         "the roulette's coins reported without the video");
             }},
        {.name = "leaving a level",
         .score = 12,
         .setUp = ToTheLevel,
         .event = {"press Pause", "press Home", "until LoseWinStreakProgressPopup", "press Leave",
                   "until LoseLivePopup", "press Leave", "until MainScreen", "wait 1"},
         .check = [](const Outcome& outcome,
                     const Outcome&) { RequireWholeForfeit(outcome, "game_leave_level", "level_exit"); }},
        {.name = "restarting a level",
         .score = 12,
         .setUp = ToTheLevel,
         .event = {"press Restart", "until LoseWinStreakProgressPopup", "press Restart", "until LoseLivePopup",
                   "press Restart", "until Pause", "wait 1"},
         .check = [](const Outcome& outcome,
                     const Outcome&) { RequireWholeForfeit(outcome, "game_restart_level", "level_restart"); }},
        {.name = "lives refilled by a video",
         .score = 6,
         .lives = 0,
         .setUp = {"until Play", "press Play", "until OutOfLivesPopup"},
         .event = {"press RefillPerAds", "until AdClose", "press AdClose", "until Pause", "wait 1"},
         .check =
             [](const Outcome& outcome, const Outcome&) {
                 const std::int64_t watched = outcome.Preference("Vossel.RewardedVideoCount");
                 // The scenario starts with no lives, so each video must have given exactly one: 0
                 // and 0 pass, or 1 and 1, but not a video without its life.
                 Require(outcome.Lives() == watched,
                         fmt::format("{} videos watched, and {} lives", watched, outcome.Lives()));
                 Require(outcome.Reported("virtual_currency_earn", {{"placement", "out_of_lives_ads"}}) <= watched,
                         "the life reported without the video");
             }},
    };
    for (const Scenario& scenario : scenarios) {
        const std::int64_t runs = runner.Run(scenario);
        // The number of runs includes the one never killed, so 7 runs are printed as 6 writes.
        fmt::print("{}: killed before each of its {} writes, and once not: every next start had all that it earned "
                   "or cost, or none, and no report of what it had not\n",
                   scenario.name, runs - 1);
    }
}

} // namespace pindra::tools
