/*
 * Plays a script line by line against a playtest process: plain lines go to it as commands, and
 * `#!` lines are obeyed here. Directives that shape a start only fill fields or folders, which
 * `Game` turns into arguments when something first needs a process. `Command`, `Stop` and `Facts`
 * reach it through `Ask`, which also notices when it has quit by itself. After the last line `Run`
 * quits the game and searches the log of all its starts for errors that were not allowed.
 */
#include "playthrough/Playthrough.h"

#include "engine/assets/Assets.h"
#include "engine/host/CommandLine.h"
#include "playthrough/Expectation.h"

#include <fmt/format.h>

#include <fstream>

namespace pindra::tools {
namespace {

void Require(bool holds, std::string_view complaint) {
    if (!holds)
        throw std::runtime_error(std::string(complaint));
}

// A missing file gives no lines, just as an empty one does. `RunLines` complains of that; for the
// log and the analytics it means that nothing was written.
std::vector<std::string> LinesOf(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::ifstream stream(file);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

void WriteFile(const std::filesystem::path& file, std::string_view content) {
    Require(!Files::Replace(file, content), "cannot write " + file.string());
}

} // namespace

Playthrough::Playthrough(std::filesystem::path playtest) : _playtest(std::move(playtest)) {
    std::filesystem::create_directory(_dataFolder);
}

void Playthrough::Run(const std::filesystem::path& script) {
    RunLines(script);
    // A game that ended by itself was already waited for in `Ask`. Otherwise `Game` starts one if
    // none is running, so a script of setup lines alone still has to start the game and quit it.
    if (!std::exchange(_hasQuit, false))
        Game().Quit();

    for (const std::string& line : LinesOf(_logFile)) {
        const auto allows = [&](const std::string& text) { return line.find(text) != std::string::npos; };
        // The check comes after the end, so `allow-error` counts wherever it stands in the script,
        // and one text excuses every line that contains it.
        if (line.starts_with("error: ") || line.starts_with("exception: "))
            Require(std::ranges::any_of(_allowedErrors, allows), "the game logged: " + line);
    }
}

std::string Playthrough::GameLog() const {
    return Files::Read(_logFile).value_or("");
}

void Playthrough::RunLines(const std::filesystem::path& script) {
    const std::vector<std::string> lines = LinesOf(script);
    Require(!lines.empty(), script.string() + " is missing or empty");

    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string_view rest = lines[i];
        const std::string_view first = TakeWord(rest);
        try {
            // `#!now` and `#! now` mean the same: `Obey` gets what follows the first `!`, and
            // `TakeWord` strips the blanks before the name.
            if (first.starts_with("#!"))
                Obey(lines[i].substr(lines[i].find('!') + 1), script);
            else if (!first.empty() && !first.starts_with('#'))
                Command(lines[i], true);
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("{}:{}: {}\n  {}", script.string(), i + 1, lines[i], error.what()));
        }
    }
}

void Playthrough::Obey(std::string_view directive, const std::filesystem::path& script) {
    std::string_view rest = directive;
    const std::string_view name = TakeWord(rest);
    // `Game` reads these only when it starts a process. One that has quit by itself still fills
    // `_game` until `restart` or `kill` clears it.
    if (name == "options" || name == "prefs" || name == "now" || name == "assets")
        Require(!_game, "this belongs before the first command, or after a restart");

    if (name == "expect") {
        Expect(Facts(), rest);
    } else if (name == "fails") {
        Command(rest, false);
    } else if (name == "options") {
        for (_options.clear(); !rest.empty();)
            _options.emplace_back(TakeWord(rest));
    } else if (name == "prefs") {
        const Json values = Json::parse(rest);
        // Objects and arrays are kept as their JSON text: `{"A": {"Value": 3}}` stores the string
        // `{"Value":3}` under `A`, while numbers and plain strings stay as they are.
        for (const auto& [key, value] : values.items())
            _preferences[key] = value.is_structured() ? Json(value.dump()) : value;
    } else if (name == "now") {
        const auto now = DateTime::Parse(rest);
        Require(now.has_value(), "expected a time such as 2027-03-01T12:00:00");
        _now = *now;
    } else if (name == "file") {
        const std::filesystem::path file = _dataFolder / std::filesystem::path(TakeWord(rest)).filename();
        WriteFile(file, rest);
    } else if (name == "assets") {
        OverlayAssets(script.parent_path() / rest);
    } else if (name == "restart" || name == "kill") {
        Stop(name == "kill", rest);
    } else if (name == "allow-error" && !rest.empty()) {
        // An `allow-error` without a text goes to the complaint below instead, since an empty text
        // would be found in every line and so allow all errors.
        _allowedErrors.emplace_back(rest);
    } else {
        Require(name == "include", "unknown directive");
        RunLines(script.parent_path() / rest);
    }
}

void Playthrough::OverlayAssets(const std::filesystem::path& overlay) const {
    namespace fs = std::filesystem;
    // Copied once only, so a second overlay adds to the first.
    if (!fs::exists(_assetsFolder))
        Assets::CopyDataTo(_assetsFolder);
    fs::copy(overlay, _assetsFolder, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

void Playthrough::Command(std::string_view command, bool shouldSucceed) {
    Require(!command.empty(), "expected a command");
    // A game that quits during the command counts as a refusal, so `fails` accepts it and a plain
    // command does not.
    _lastAnswer = Ask(command).value_or(Json{{"ok", false}, {"error", "the game has quit"}});
    Require(_lastAnswer["ok"] == shouldSucceed, _lastAnswer.value("error", "it succeeded"));
}

void Playthrough::Stop(bool isKilled, std::string_view secondsAway) {
    const auto away = secondsAway.empty() ? 0.0 : ParseNumber<double>(secondsAway);
    Require(away.has_value(), "expected the seconds until the next start");

    // When the game has quit by itself, the moment is unknown; its start stands for it.
    if (const std::optional<Json> clock = Ask("clock 0"))
        _now = DateTime::Parse((*clock)["now"].get<std::string>()).value();
    // With the clock at 12:05:00, `restart 60` starts the next game at 12:06:00.
    _now = _now + Seconds(*away);
    if (!isKilled && !_hasQuit)
        _game->Quit();
    _game.reset();
    _hasQuit = false;
}

Json Playthrough::Facts() {
    std::optional<Json> state = Ask("state");
    Require(state.has_value(), "the game has quit");
    Json facts = std::move(*state);
    facts["answer"] = _lastAnswer;
    facts["notifications"] = Json::parse(Files::Read(_dataFolder / "notifications.json").value_or("[]"));
    facts["store"] = Json::parse(Files::Read(_dataFolder / "store.json").value_or("null"));
    facts["analytics"] = Json::array();
    for (const std::string& line : LinesOf(_dataFolder / "analytics.jsonl"))
        facts["analytics"].push_back(Json::parse(line));
    return facts;
}

// A game that ends without an answer must have quit normally: `Quit` throws otherwise.
std::optional<Json> Playthrough::Ask(std::string_view command) {
    if (_hasQuit)
        return std::nullopt;
    PlaytestProcess& game = Game();
    try {
        return game.Ask(command);
    } catch (const PlaytestProcess::Ended&) {
        game.Quit();
        _hasQuit = true;
        return std::nullopt;
    }
}

PlaytestProcess& Playthrough::Game() {
    if (_game)
        return *_game;

    const std::filesystem::path preferences = _folder.Path() / "prefs.json";
    // The preferences are handed over once: a later start gets an empty object unless the script
    // names new ones, whereas `_options` stay until replaced.
    WriteFile(preferences, std::exchange(_preferences, Json::object()).dump());
    std::vector<std::string> arguments{_playtest,   "--data", _dataFolder,       "--prefs",
                                       preferences, "--now",  _now.ToIsoString()};
    if (std::filesystem::exists(_assetsFolder))
        arguments.insert(arguments.end(), {"--assets", _assetsFolder});
    arguments.insert(arguments.end(), _options.begin(), _options.end());
    return _game.emplace(std::move(arguments), _logFile);
}

} // namespace pindra::tools
