/*
 * Drives one playtest process on a lasting data folder and judges what it shows and logs. `Start`
 * replaces the process and the log but keeps the saves, `Ask` turns a refused command into an
 * exception, and `Quit` and `Kill` end the process before they give the log of that run.
 * `ErrorTally` then matches the error lines of the log against the services that were set for the
 * run. The free functions read the save records out of a state, so they need no process of their
 * own.
 */
#include "soak/Game.h"

#include "engine/storage/Files.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

namespace pindra::tools {
namespace {

constexpr char FirstMorning[] = "2027-03-01T09:00:00";

bool Has(const Json& list, std::string_view name) {
    return std::ranges::find(list, Json(name)) != list.end();
}

// A key that was left at its default is absent and matches nothing, so default services explain no
// error.
bool Is(const Services& services, const std::string& key, const Json& value) {
    const auto found = services.find(key);
    return found != services.end() && found->second == value;
}

// A line is explained by the first entry whose text it contains and whose situation holds. What the stand-ins refuse by
// design, a cancelled purchase or a fetch while offline, is a warning and never comes here.
struct Explanation {
    std::string_view text;
    std::string_view situation;
    std::function<bool(const Services&)> holds;
};

const std::vector<Explanation>& Explanations() {
    // The functions hold copies, since the static table outlives this call.
    const auto when = [](std::string key, Json value) {
        return [key, value](const Services& services) { return Is(services, key, value); };
    };
    static const std::vector<Explanation> explanations{
        {"Firebase", "firebase: unavailable", when("firebase", "unavailable")},
        {"AdvertisingServiceImplementor initialized with status Failed", "ads: init-fails", when("ads", "init-fails")},
    };
    return explanations;
}

// The lines that the tests count as errors, as the playthrough runner does.
std::vector<std::string> ErrorLines(const std::string& log) {
    std::vector<std::string> lines;
    std::istringstream stream(log);
    for (std::string line; std::getline(stream, line);) {
        if (line.starts_with("error: ") || line.starts_with("exception: "))
            lines.push_back(line);
    }
    return lines;
}

} // namespace

bool ErrorTally::Add(const std::string& log, const Services& services) {
    bool isExplained = true;
    for (const std::string& line : ErrorLines(log)) {
        const auto explanation = std::ranges::find_if(Explanations(), [&](const Explanation& each) {
            return line.find(each.text) != std::string::npos && each.holds(services);
        });
        if (explanation != Explanations().end()) {
            ++_counts[std::string(explanation->situation)];
            continue;
        }
        // The loop goes on after such a line, so that the counts cover the whole log.
        ++_counts["nothing"];
        isExplained = false;
        if (unexplained.size() < 10)
            unexplained.push_back(line);
    }
    return isExplained;
}

std::string ErrorTally::Report() const {
    std::string report;
    int total = 0;
    for (const auto& [situation, count] : _counts) {
        report += fmt::format("  {:>7}  explained by {}\n", count, situation);
        total += count;
    }
    return fmt::format("{} error lines logged\n{}", total, report);
}

void Game::Start(std::uint64_t seed, const Json& preferences, std::string_view now) {
    std::filesystem::create_directories(DataFolder());
    const std::filesystem::path preferencesFile = _folder / "prefs.json";
    if (Files::Replace(preferencesFile, preferences.dump()))
        throw std::runtime_error("cannot write " + preferencesFile.string());
    // The process appends to its log, so without this `Log` would also give the lines of earlier
    // runs, and a tally would count them again.
    std::filesystem::remove(_folder / "log");
    std::vector<std::string> arguments{_playtest,
                                       "--data",
                                       DataFolder(),
                                       "--prefs",
                                       preferencesFile,
                                       "--seed",
                                       std::to_string(seed),
                                       "--now",
                                       now.empty() ? FirstMorning : std::string(now)};
    _process.reset();
    _process.emplace(std::move(arguments), _folder / "log");
}

// Needs a started process. An answer without `ok` counts as a failure too.
Json Game::Ask(std::string_view command) {
    Json answer = _process->Ask(command);
    if (answer["ok"] != true)
        throw std::runtime_error(fmt::format("{}: {}", command, answer.value("error", "failed")));
    return answer;
}

void Game::ReachLevel() {
    // In this order: dialogs of the stand-ins first, then the game's own popups, then the way to a level. A lost
    // level is left rather than closed: closing the question about the life goes back to the lose popup.
    static const std::vector<std::string_view> Presses{
        "AdClose",        "StoreCancel",   "ConsentAccept", "Accept", "Leave", "Close",
        "OpenMainScreen", "RegularReward", "GiveUp",        "Get",    "Join",  "Home",
        "RefillPerCoins", "RewardPerAds",  "TabMain",       "Play",
    };
    for (int step = 0; step < 80; ++step) {
        const Json state = State();
        const Json& puzzle = state["puzzle"];
        if (state["screen"] == "GameScreen" && state["popups"].empty() && puzzle.is_object() &&
            puzzle["result"].is_null())
            return;

        const Json& buttons = state["buttons"];
        if (Has(state["popups"], "OutOfLivesPopup")) {
            Ask("clock 1800"); // The player comes back when a life has come back.
            Ask("wait 1");
        }
        // The order of `Presses` decides, not that of the buttons: with both `Play` and `Close` on
        // show, `Close` is pressed.
        const auto press = std::ranges::find_if(Presses, [&](std::string_view name) { return Has(buttons, name); });
        if (press != Presses.end()) {
            // Goes round `Game::Ask`, which would throw when the press is refused.
            _process->Ask(fmt::format("press {}", *press)); // It may have gone meanwhile, which does no harm.
            Ask("wait 0.5");
        } else if (step % 10 == 9) {
            // With nothing to press on step 9, 19 and so on, the clock moves on too, in case the
            // game waits for time and not for frames.
            Ask("clock 1800");
            Ask("wait 1");
        } else {
            Ask("wait 1");
        }
    }
    throw std::runtime_error("no level was reached: " + JsonText(State()));
}

// The log is read after the process has ended, so it holds what was written on the way out. When
// the exit is not normal this throws with `_process` still set, and `Kill` can then clear it.
std::string Game::Quit() {
    _process->Quit();
    _process.reset();
    return Log();
}

// Clearing `_process` kills the child and waits for it; when none runs, this only reads the log.
std::string Game::Kill() {
    _process.reset();
    return Log();
}

std::string Game::Log() const {
    return Files::Read(_folder / "log").value_or("");
}

// Records lie in the preferences as strings of JSON, and so are parsed a second time. A missing
// key, or one whose value is not a string, gives null.
Json Record(const Json& state, std::string_view key) {
    const Json& preferences = state["prefs"];
    const auto found = preferences.find(std::string(key));
    return found != preferences.end() && found->is_string() ? Json::parse(found->get<std::string>()) : Json();
}

// A count whose record is missing is left out rather than set to zero. With `SaveDataCoins`
// holding `{"Coins":{"Value":500}}`, `coins` is 500.
std::map<std::string, std::int64_t> Counts(const Json& state) {
    std::map<std::string, std::int64_t> counts;
    const auto add = [&](std::string name, const Json& record, std::string_view member) {
        if (record.is_object() && record.contains(member))
            counts[std::move(name)] = record[member]["Value"].get<std::int64_t>();
    };
    add("coins", Record(state, "SaveDataCoins"), "Coins");
    add("lives", Record(state, "SaveDataLives"), "Lives");
    add("meta currency", Record(state, "SaveDataMetaLocations"), "MetaCurrency");
    add("bricks laid", Record(state, "SaveDataMetaLocations"), "ActiveFilledCost");
    add("level", Record(state, "SaveDataProgressLevel"), "LevelNumber");
    if (const Json boosters = Record(state, "SaveDataBoosters"); boosters.is_object()) {
        // Boosters are plain numbers under their own ids, without the `Value` of the records
        // above.
        for (const auto& [id, count] : boosters["Boosters"].items())
            counts[id] = count.get<std::int64_t>();
    }
    return counts;
}

void RequireNoNegativeCount(const Json& state) {
    for (const auto& [name, count] : Counts(state)) {
        if (count < 0)
            throw std::runtime_error(fmt::format("{} is {}", name, count));
    }
}

std::int64_t ResidentKilobytes(pid_t process) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string line; std::getline(status, line);) {
        // From `VmRSS:   123456 kB` the part after the colon is parsed: `stoll` skips the blanks
        // and stops at the unit, giving 123456.
        if (line.starts_with("VmRSS:"))
            return std::stoll(line.substr(6));
    }
    // The process is gone, or has no memory left to report.
    return 0;
}

} // namespace pindra::tools
