/*
 * Runs the game for a long time in three ways and throws at the first failure. `SoakWithMonkey`
 * plays random actions under drawn failures of the services, `SoakWithKills` kills the game at
 * random moments and checks that what it had saved comes back, and `SoakWithLevels` wins level
 * after level in one process and watches its memory. Each works in a temporary folder through
 * `Game`, starts from the seed in the options, and puts the logs through an `ErrorTally`. The
 * kills compare a `Saved` from before the kill with one from after it.
 */
#include "soak/Soak.h"

#include "engine/storage/Files.h"
#include "soak/Game.h"

#include <fmt/format.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <random>
#include <set>
#include <sstream>
#include <thread>

namespace pindra::tools {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::string_view CoinsPack = "game.pindra.mini_coins_pack";
// What a single pack adds. The check after each kill takes this times the packs granted off the
// coins.
constexpr std::int64_t CoinsPackCoins = 500;

void Require(bool holds, std::string_view complaint) {
    if (!holds)
        throw std::runtime_error(std::string(complaint));
}

// Every key and value of services.json.
const std::vector<std::pair<std::string, std::vector<Json>>>& ServiceChoices() {
    // `DrawServices` walks the table in this order, so adding, removing or moving an entry changes
    // what a seed draws.
    static const std::vector<std::pair<std::string, std::vector<Json>>> choices{
        {"network", {true, false}},
        {"store", {"ok", "fails", "deferred", "no-account", "init-fails"}},
        {"ads", {"ok", "no-fill", "display-fails", "late-reward", "init-fails"}},
        {"bidding", {"ok", "fails", "silent"}},
        {"consent", {"not-required", "required", "fails"}},
        {"firebase", {"ok", "fetch-fails", "unavailable"}},
        {"notifications", {"allowed", "denied", "fails"}},
    };
    return choices;
}

// Half of the runs keep the defaults for a key, so that the usual case is played as much as the failures.
Services DrawServices(std::mt19937_64& dice) {
    Services services;
    for (const auto& [key, values] : ServiceChoices()) {
        // A plain remainder draws the same from a seed with every standard library, which
        // `std::uniform_int_distribution` does not promise.
        if (dice() % 2 == 0)
            services[key] = values[dice() % values.size()];
    }
    return services;
}

void WriteServices(const Game& game, const Services& services) {
    std::filesystem::create_directories(game.DataFolder());
    const Json object(services);
    Require(!Files::Replace(game.DataFolder() / "services.json", object.dump()), "cannot write services.json");
}

std::string Describe(const Services& services) {
    return services.empty() ? "the default services" : Json(services).dump();
}

void RequireExplained(ErrorTally& tally, const std::string& log, const Services& services, std::string_view where) {
    if (!tally.Add(log, services))
        throw std::runtime_error(
            fmt::format("{}, with {}, logged: {}", where, Describe(services), tally.unexplained.back()));
}

std::filesystem::path FreshFolder(const TemporaryFolder& scratch, std::string_view name) {
    const std::filesystem::path folder = scratch.Path() / name;
    // An earlier run of the same name leaves its saves here; with them gone, the next begins as a
    // new player.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

} // namespace

void SoakWithMonkey(const SoakOptions& options) {
    constexpr std::int64_t Chunk = 500;
    const TemporaryFolder scratch;
    ErrorTally tally;
    std::int64_t done = 0;
    std::map<std::string, int> runsWith; // By "key: value".

    for (std::int64_t run = 0; run < options.runs; ++run) {
        // Services, level and consent are all drawn from this number, so `run` 7 from seed 100 is
        // set up again by a single run with seed 107.
        const std::int64_t seed = options.seed + run;
        std::mt19937_64 dice(seed);
        const Services services = DrawServices(dice);
        for (const auto& [key, value] : services)
            ++runsWith[fmt::format("{}: {}", key, value.dump())];
        Json preferences{{"LevelNumber", 1 + dice() % 160}};
        if (dice() % 2 == 0)
            preferences["VosselGDPR"] = 1; // Else the consent form may come first.
        const std::string where = fmt::format("seed {}, {}", seed, preferences.dump());

        Game game(options.playtest, FreshFolder(scratch, "monkey"));
        WriteServices(game, services);
        game.Start(seed, preferences);
        try {
            // The runs share the actions out with no remainder lost: 1000 over 3 runs gives 333,
            // 333 and 334. The chunks have the counts checked at least once in 500 actions.
            for (std::int64_t left = options.actions * (run + 1) / options.runs - done; left > 0; left -= Chunk) {
                const std::int64_t actions = std::min(left, Chunk);
                game.Ask(fmt::format("monkey {}", actions));
                done += actions;
                RequireNoNegativeCount(game.State());
            }
            // Random actions may leave the game anywhere; reaching a level shows that it is not
            // stuck.
            game.ReachLevel();
            RequireExplained(tally, game.Quit(), services, where);
        } catch (const std::exception& error) {
            // A failure after `Quit` finds no process, but the log is still there. Only its last
            // 4000 bytes are shown.
            const std::string log = game.IsRunning() ? game.Kill() : game.Log();
            throw std::runtime_error(fmt::format("{}, with {}: {}\n{}", where, Describe(services), error.what(),
                                                 log.substr(log.size() - std::min<std::size_t>(log.size(), 4000))));
        }
    }
    fmt::print("{} random actions over {} runs, from seed {}: no crash, no count below zero, a level reached after "
               "each\n{}",
               done, options.runs, options.seed, tally.Report());
    std::string values;
    for (const auto& [value, runs] : runsWith)
        values += fmt::format("{}{} ({})", values.empty() ? "" : ", ", value, runs);
    fmt::print("runs with each value of services.json, the others keeping the default: {}\n", values);
}

namespace {

// The purchases of the pack that the analytics journal tells of, by transaction, with the times that each is told of.
// The journal keeps only its last two files, so what it told of earlier is gathered at every start.
std::map<std::string, int> ReportedPurchases(const Game& game) {
    // A transaction told of twice counts 2, which is what the check for doubled reports looks at.
    std::map<std::string, int> reported;
    for (const char* name : {"analytics.previous.jsonl", "analytics.jsonl"}) {
        std::istringstream lines(Files::Read(game.DataFolder() / name).value_or(""));
        for (std::string line; std::getline(lines, line);) {
            const Json event = Json::parse(line);
            const Json& properties = event["properties"];
            if (event["vendor"] == "Telvio" && event["event"] == "iap_buy_ok" &&
                properties.value("sku", "") == CoinsPack)
                ++reported[properties.value("tr_id", "")];
        }
    }
    return reported;
}

// What a state showed, and so what had been saved when it was answered: the game flushes at the end of every frame.
struct Saved {
    std::int64_t level = 0;
    std::int64_t metaCurrency = 0;
    std::int64_t coins = 0;
    std::int64_t packsGranted = 0;
    std::set<std::string> transactionsGranted;
    std::string now;

    // Asks twice, for the state and then for the time. If the game dies in between, this throws
    // and the caller's earlier `Saved` stays whole.
    static Saved Of(Game& game) {
        const Json state = game.State();
        RequireNoNegativeCount(state);
        const auto counts = Counts(state);
        const auto count = [&](const std::string& name) { return counts.contains(name) ? counts.at(name) : 0; };
        Saved saved{.level = count("level"), .metaCurrency = count("meta currency"), .coins = count("coins")};
        for (const auto& [key, value] : state["prefs"].items()) {
            // From `GrantedTransaction.T1` with the pack as its value, one pack and the
            // transaction `T1` are noted; grants of other products are passed over.
            if (key.starts_with("GrantedTransaction.") && value == CoinsPack) {
                ++saved.packsGranted;
                saved.transactionsGranted.insert(key.substr(key.find('.') + 1));
            }
        }
        // The next start takes this as its time instead of going back to the first morning.
        saved.now = game.Ask("clock 0")["now"].get<std::string>();
        return saved;
    }
};

// Plays level after level, or buys coins again and again, until it is killed.
void PlayOn(Game& game, bool isBuying, Saved& saved) {
    // Only an exception leads out: `Ended` from a killed game, or a failure. `saved` then holds
    // the last state that was read whole, the least that must come back.
    for (;;) {
        if (isBuying) {
            // From wherever the game is, at most 20 presses or waits may lead to the store.
            for (int tries = 0;; ++tries) {
                const Json state = game.State();
                if (state["screen"] == "StoreScreen" && state["popups"].empty())
                    break;
                Require(tries < 20, "the store never showed: " + JsonText(state));
                const Json& buttons = state["buttons"];
                const auto has = [&](const char* name) {
                    return std::ranges::find(buttons, Json(name)) != buttons.end();
                };
                static constexpr std::array Presses{"AdClose", "OpenMainScreen", "Leave",   "Home",
                                                    "Close",   "Pause",          "TabStore"};
                const auto press = std::ranges::find_if(Presses, has);
                // Asked of the process directly, since `Game::Ask` would throw if the button had
                // gone meanwhile.
                game.Process().Ask(press != Presses.end() ? fmt::format("press {}", *press) : "wait 1");
            }
            game.Ask("press Purchase:mini_coins_pack");
            game.Ask("press StoreConfirm");
            game.Ask("wait 1");
        } else {
            game.ReachLevel();
            saved = Saved::Of(game);
            game.Ask("solve");
            game.Ask("until RegularReward");
            // Noted again before the reward is taken, so that a kill from here on is held against
            // what the win had already saved.
            saved = Saved::Of(game);
            game.Ask("press RegularReward");
            game.Ask("wait 2");
        }
        saved = Saved::Of(game);
    }
}

} // namespace

void SoakWithKills(const SoakOptions& options) {
    const TemporaryFolder scratch;
    std::mt19937_64 dice(options.seed);
    ErrorTally tally;
    // Left empty, so no entry of the explanations holds and any error line in a log fails the
    // soak.
    const Services services;

    for (const bool isBuying : {false, true}) {
        // With 7 kills, play gets 3 and purchases 4.
        const std::int64_t kills = isBuying ? options.kills - options.kills / 2 : options.kills / 2;
        const std::string_view what = isBuying ? "purchases" : "play";
        Game game(options.playtest, FreshFolder(scratch, what));
        Saved saved;
        std::optional<std::int64_t> coinsBeforePurchases;
        // The kills fall evenly over a few levels, or over several purchases.
        const Clock::duration span = std::chrono::seconds(isBuying ? 3 : 8);
        Clock::duration longestStart{};
        std::int64_t startsKilled = 0;
        std::set<std::string> everReported;

        // One start more than there are kills: the last only checks what came back after the final
        // kill, and then quits.
        for (std::int64_t kill = 0; kill <= kills; ++kill) {
            const auto started = Clock::now();
            // A new player goes straight into the first level; a later one starts on the main screen.
            const Json first{{"VosselGDPR", 1}, {"LevelNumber", isBuying ? 20 : 1}};
            const Json preferences = kill == 0 ? first : Json::object();
            game.Start(options.seed + kill, preferences, saved.now);

            // Now and then the kill comes while the game is still starting.
            const bool isKilledStarting = kill > 0 && kill < kills && dice() % 8 == 0;
            // Declared before the thread, whose destructor stops and joins it, so the flag
            // outlives every write to it.
            std::atomic<bool> isKilled = false;
            std::jthread killer;
            const auto arm = [&](Clock::duration within) {
                // At least 1, since a remainder by zero is undefined.
                const auto after = std::chrono::nanoseconds(dice() % std::max<std::int64_t>(1, within.count()));
                killer = std::jthread([pid = game.Process().Id(), after, &isKilled](std::stop_token stop) {
                    const auto until = Clock::now() + after;
                    while (!stop.stop_requested() && Clock::now() < until)
                        std::this_thread::sleep_for(std::chrono::microseconds(200));
                    // Checked again, since the loop also ends on a stop. The flag is set before
                    // the signal, so that when `Ask` fails because of the kill, the handler
                    // already finds it true.
                    if (!stop.stop_requested()) {
                        isKilled = true;
                        ::kill(pid, SIGKILL);
                    }
                });
            };
            if (isKilledStarting) {
                // A kill drawn within the longest start so far may also land after this start's
                // checks; `PlayOn` then meets it.
                arm(longestStart);
                ++startsKilled;
            }

            try {
                // Once the store has had its frames to hand over what the last run left unfinished.
                game.Ask("wait 3");
                const Saved now = Saved::Of(game);
                longestStart = std::max(longestStart, Clock::now() - started);
                const std::string where = fmt::format("after kill {} in {}", kill, what);
                // More than `saved` is fine, since the game may have saved something after it last
                // answered; less means a loss.
                Require(now.level >= saved.level && now.metaCurrency >= saved.metaCurrency,
                        fmt::format("{}: level {} and meta currency {} came back as {} and {}", where, saved.level,
                                    saved.metaCurrency, now.level, now.metaCurrency));
                if (isBuying) {
                    // Coins that did not come from packs must stay the same. 1700 coins with 3
                    // packs leave 200, and so do 2200 with 4; a fourth grant noted without its
                    // coins would leave -300.
                    const std::int64_t before = now.coins - CoinsPackCoins * now.packsGranted;
                    Require(before == coinsBeforePurchases.value_or(before),
                            fmt::format("{}: {} coins for {} packs granted", where, now.coins, now.packsGranted));
                    Require(now.coins >= saved.coins,
                            fmt::format("{}: {} coins came back as {}", where, saved.coins, now.coins));
                    coinsBeforePurchases = before;
                    // A report follows the write that it tells of, so it is never doubled; a kill while it goes out
                    // may leave it unsent.
                    for (const auto& [transaction, times] : ReportedPurchases(game)) {
                        Require(times == 1 && now.transactionsGranted.contains(transaction),
                                fmt::format("{}: the purchase {} is reported {} times, and {}granted", where,
                                            transaction, times,
                                            now.transactionsGranted.contains(transaction) ? "" : "not "));
                        everReported.insert(transaction);
                    }
                    const Json ledger = Json::parse(Files::Read(game.DataFolder() / "store.json").value_or("{}"));
                    Require(ledger.value("unfinished", Json::array()).empty(),
                            where + ": a purchase is still unfinished: " + ledger.dump());
                }
                saved = now;
                if (kill == kills)
                    break;

                // A second `arm` would replace the thread and so call off the kill that is still
                // due.
                if (!isKilledStarting)
                    arm(span);
                PlayOn(game, isBuying, saved);
            } catch (const std::exception&) {
                // Stops and joins the thread, so `isKilled` can no longer change and no signal
                // follows once the process has been waited for. An exception without a kill is a
                // real failure and goes on.
                killer = {};
                if (!isKilled)
                    throw;
            }
            RequireExplained(tally, game.Kill(), services, fmt::format("the run before kill {} in {}", kill, what));
        }
        RequireExplained(tally, game.Quit(), services, fmt::format("the last run in {}", what));
        // Packs granted but never reported are counted, not refused: a kill may come between the
        // two.
        fmt::print("{} kills in {} ({} while starting): every start worked, and nothing that was saved was lost; "
                   "level {}, {} coins, {} packs of coins granted, {} of them unreported\n",
                   kills, what, startsKilled, saved.level, saved.coins, saved.packsGranted,
                   std::ranges::count_if(saved.transactionsGranted,
                                         [&](const std::string& id) { return !everReported.contains(id); }));
    }
    fmt::print("{}", tally.Report());
}

void SoakWithLevels(const SoakOptions& options) {
    const TemporaryFolder scratch;
    Game game(options.playtest, FreshFolder(scratch, "levels"));
    game.Start(options.seed, {{"VosselGDPR", 1}, {"LevelNumber", 1}});

    std::vector<std::int64_t> kilobytes;
    for (std::int64_t level = 1; level <= options.levels; ++level) {
        game.ReachLevel();
        game.Ask("solve");
        game.Ask("until RegularReward");
        game.Ask("press RegularReward");
        game.Ask("wait 2");
        kilobytes.push_back(ResidentKilobytes(game.Process().Id()));
    }
    // Asked before `Quit`, after which there is no process to answer.
    const std::int64_t reached = Counts(game.State())["level"];
    ErrorTally tally;
    RequireExplained(tally, game.Quit(), {}, "the run");
    // The game began at level 1, so 20 wins must leave it at 21.
    Require(reached == options.levels + 1,
            fmt::format("{} levels were won, but the game is at level {}", options.levels, reached));

    // A baseline outside 1 to `levels` makes `at` throw.
    const std::int64_t baseline = kilobytes.at(options.baseline - 1), last = kilobytes.back();
    fmt::print("{} levels won in one run; memory after level 1: {} kB, after level {}: {} kB, after level {}: {} kB "
               "({:+.1f}%), highest: {} kB\n",
               options.levels, kilobytes.front(), options.baseline, baseline, options.levels, last,
               100.0 * static_cast<double>(last - baseline) / static_cast<double>(baseline),
               std::ranges::max(kilobytes));
    // Whole numbers throughout: a baseline of 200000 kB allows up to 220000. The figures are
    // printed first, so they are seen even when this fails.
    Require(last * 10 <= baseline * 11, "memory grew by more than a tenth");
}

} // namespace pindra::tools
