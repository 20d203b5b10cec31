/*
 * Reports on the game without giving it input: a picture, the cost of its frames and a summary of
 * what can be seen. `Bench` is the one command here that runs frames; `Shot` and `State` show the
 * game as the last command left it. `Bench` gathers samples per frame through `Milliseconds` and
 * reduces each list with `Median`.
 */
#include "allocations/AllocationCount.h"
#include "engine/assets/Json.h"
#include "engine/core/Log.h"
#include "engine/ui/Inspection.h"
#include "playtest/Command.h"
#include "playtest/Observations.h"

namespace pindra::playtest {
namespace {

template <class Action>
double Milliseconds(Action action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    // Rounds to whole microseconds, then gives milliseconds: 1234.567 us becomes 1235 and then
    // 1.235.
    return std::round((std::chrono::steady_clock::now() - start) / 1.0us) / 1000;
}

// Takes a copy, as `nth_element` reorders it. An even count gives the upper of the two middle
// values: of 1, 2, 3 and 4 it is 3. The list must not be empty, since `middle` would then be its
// end.
template <class T>
T Median(std::vector<T> values) {
    const auto middle = values.begin() + values.size() / 2;
    std::ranges::nth_element(values, middle);
    return *middle;
}

void Shot(Driver& driver, const Arguments& arguments, Json&) {
    driver.Host().Shoot().SavePng(arguments.Word(0));
}

void Bench(Driver& driver, const Arguments& arguments, Json& answer) {
    const int frames = arguments.WholeNumber(0);
    if (frames == 0)
        Fail("there is no median of no frames");

    // The first drawing makes the context, compiles the shaders and uploads the textures.
    HeadlessHost& host = driver.Host();
    // Both kinds of drawing are done once outside the measurement, so that this one-time work does
    // not land in the first sample, which with `bench 1` would be the whole answer.
    host.DrawFloor();
    host.Draw();

    std::vector<double> update, draw, floor;
    std::vector<std::int64_t> drawCalls, allocations;
    for (int frame = 0; frame < frames; ++frame) {
        const std::int64_t allocatedBefore = tools::AllocationCount();
        const double updateTime = Milliseconds([&] { host.RunFrame(); });
        // The count is read before any list grows, so the allocations of the benchmark's own lists
        // stay out of the frame's number. The update time is stored after it for the same reason.
        allocations.push_back(tools::AllocationCount() - allocatedBefore);
        update.push_back(updateTime);
        draw.push_back(Milliseconds([&] { drawCalls.push_back(host.Draw()); }));
        floor.push_back(Milliseconds([&] { host.DrawFloor(); }));
    }

    answer["updateMs"] = Median(update);
    answer["drawMs"] = Median(draw);
    answer["floorMs"] = Median(floor);
    answer["drawCalls"] = Median(drawCalls);
    answer["allocations"] = Median(allocations);
}

// Appended as they come: the keys are unique and sorted already, and an ordered object that looked each one up would
// take time with the square of their number.
Json PreferencesAsJson() {
    Json prefs = Json::object();
    // Direct access to the underlying list of members, which the insertion by key would search
    // each time.
    auto& members = prefs.get_ref<Json::object_t&>();
    members.reserve(Preferences::All().size());
    for (const auto& [key, value] : Preferences::All())
        members.emplace_back(key, std::visit([](const auto& held) { return WriteJson(held); }, value));
    return prefs;
}

// No frame runs between these reads, so they all describe the same moment.
void State(Driver&, const Arguments&, Json& answer) {
    answer["screen"] = WriteJson(CurrentScreen());
    answer["popups"] = OpenPopups();
    answer["buttons"] = Inspection::ReachableButtons();
    answer["texts"] = Inspection::VisibleTexts();
    answer["prefs"] = PreferencesAsJson();
    answer["errors"] = Log::ErrorCount();
    answer["puzzle"] = PuzzleState();
}

} // namespace

std::vector<Command> ReportCommands() {
    return {
        {"shot FILE.png", "draws the current frame", Shot},
        {"bench N", "runs and draws N frames, and answers the median costs", Bench},
        {"state", "answers the screen, popups, buttons, texts, preferences, errors and puzzle", State},
    };
}

} // namespace pindra::playtest
