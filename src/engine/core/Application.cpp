/*
 * Keeps the program-wide flags, events and frame settings in one `State`, which the functions read
 * and write. Quitting only sets flags here; the host and the frame loop have to ask for them.
 */
#include "engine/core/Application.h"

#include "engine/core/Build.h"
#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"

namespace pindra::engine::Application {
namespace {

struct State {
    bool isDevelopmentBuild = Build::IsDevelopment();
    bool isFocused = true;
    bool isQuitRequested = false;
    bool isEndingAfresh = false;
    Event<bool> focusChanged;
    Event<> endingAfresh;
    FrameSettings settings;
};

RunLocal<State> state;

} // namespace

bool IsDevelopmentBuild() {
    return state->isDevelopmentBuild;
}

void SetDevelopmentBuild(bool isDevelopment) {
    // Changes the copy in `State` only; `Build::IsDevelopment` keeps its answer.
    state->isDevelopmentBuild = isDevelopment;
}

bool IsFocused() {
    return state->isFocused;
}

Event<bool>& FocusChanged() {
    return state->focusChanged;
}

void Quit() {
    state->isQuitRequested = true;
}

bool IsQuitRequested() {
    return state->isQuitRequested;
}

void QuitAfresh() {
    state->isEndingAfresh = true;
    Quit();
}

bool IsEndingAfresh() {
    return state->isEndingAfresh;
}

Event<>& EndingAfresh() {
    return state->endingAfresh;
}

FrameSettings& Settings() {
    return state->settings;
}

void NoteFocus(bool isFocused) {
    state->isFocused = isFocused;
    // The flag is stored first, so a handler that calls `IsFocused` sees the new value. Handlers
    // are called even when the value is unchanged.
    Log::Guard("a focus change", [&] { state->focusChanged.Raise(isFocused); });
}

} // namespace pindra::engine::Application
