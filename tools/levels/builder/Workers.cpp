/*
 * Spreads recipes over forked processes and brings their outcomes back through files. The child
 * runs the work and writes a JSON file named after the recipe's number, so the numbers must
 * differ. The parent waits for any child to end, reads its file and reports. Nothing else that the
 * work changes in memory reaches the parent.
 */
#include "levels/builder/Workers.h"

#include "engine/assets/Json.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "levels/builder/LevelFile.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

namespace pindra::levels {

// A counter not listed here would be lost on its way from the worker.
BOOST_DESCRIBE_STRUCT(Tally, (), (plays, wins, swingingTaps, movingAfter, unsettledTaps))
BOOST_DESCRIBE_STRUCT(Outcome, (), (tally, error))

namespace {

// It leaves without unwinding, as all that is on the stack belongs to the parent.
[[noreturn]] void RunWorker(const std::function<Tally()>& work, const std::filesystem::path& outcomeFile) noexcept {
    // The game's log would drown the report.
    Log::SetConsoleEnabled(false);

    Outcome outcome;
    try {
        outcome.tally = work();
    } catch (const std::exception& error) {
        outcome.error = error.what();
    }
    WriteFile(outcomeFile, WriteJsonText(outcome));
    std::_Exit(0);
}

} // namespace

void WorkOnEach(const std::vector<Recipe>& recipes, int jobs, const std::function<Tally(const Recipe&)>& work,
                const std::function<void(const Recipe&, const Outcome&)>& report) {
    const TemporaryFolder folder;
    const auto fileOf = [&folder](const Recipe& recipe) { return folder.Path() / std::to_string(recipe.number); };

    std::map<pid_t, const Recipe*> running;
    // Fills the free places first, then blocks until a worker ends. With jobs below 1 nothing
    // would start and the loop would not end.
    for (auto next = recipes.begin(); next != recipes.end() || !running.empty();) {
        if (next != recipes.end() && std::ssize(running) < jobs) {
            const Recipe& recipe = *next++;
            const pid_t worker = fork();
            if (worker < 0)
                throw std::system_error(errno, std::generic_category(), "cannot start a worker");
            if (worker == 0)
                RunWorker([&] { return work(recipe); }, fileOf(recipe));
            running[worker] = &recipe;
        } else if (const auto ended = running.extract(wait(nullptr))) {
            const Recipe& recipe = *ended.mapped();
            // A worker that dies before writing leaves no file; a caught exception leaves one with
            // its text.
            const bool hasAnswered = std::filesystem::exists(fileOf(recipe));
            report(recipe,
                   hasAnswered ? ReadJsonFile<Outcome>(fileOf(recipe)) : Outcome{.error = "the worker crashed"});
        }
    }
}

} // namespace pindra::levels
