/*
 * Each line is counted and printed first and only then passed to the listeners. A line logged from
 * inside a listener is therefore still counted and printed, though it raises no further event.
 * Counter, switches and listeners share one state, which starts afresh with each run.
 */
#include "engine/core/Log.h"

#include "engine/core/RunLocal.h"
#include "engine/core/ScopeExit.h"

#include <array>
#include <cstdio>

namespace pindra::engine::Log {
namespace {

struct State {
    Event<LogType, std::string_view> lineWritten;
    int errorCount = 0;
    bool isConsoleEnabled = true;
    bool isNotifying = false;
};

RunLocal<State> state;

// Indexed by the value of `LogType`, so the order must follow the enum.
constexpr std::array Prefixes{"", "warning: ", "error: ", "exception: "};

} // namespace

void Write(LogType type, std::string_view text) {
    if (type >= LogType::Error)
        ++state->errorCount;

    // Not fmt::print, which throws when standard error is closed or full.
    if (state->isConsoleEnabled)
        std::fputs(fmt::format("{}{}\n", Prefixes[static_cast<int>(type)], text).c_str(), stderr);

    // The exchange sets the flag and gives its old value, so a nested call stops here.
    if (std::exchange(state->isNotifying, true))
        return;
    // Clears the flag even if raising the event throws; left set, it would silence the listeners
    // for the rest of the run.
    const ScopeExit done([] { state->isNotifying = false; });
    state->lineWritten.Raise(type, text);
}

void Exception(const std::exception& error, std::string_view where) {
    Write(LogType::Exception, where.empty() ? error.what() : fmt::format("{} (in {})", error.what(), where));
}

Event<LogType, std::string_view>& LineWritten() {
    return state->lineWritten;
}

int ErrorCount() {
    return state->errorCount;
}

void SetConsoleEnabled(bool isEnabled) {
    state->isConsoleEnabled = isEnabled;
}

} // namespace pindra::engine::Log
