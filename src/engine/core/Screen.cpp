/*
 * Keeps the screen's size and safe area for the run and tells listeners when either changes.
 */
#include "engine/core/Screen.h"

#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"

namespace pindra::engine::Screen {
namespace {

struct State {
    Vec2 size{540, 960};
    // Reads `size`, so it must be declared after it.
    Rect safeArea{{0, 0}, size};
    Event<> changed;
};

RunLocal<State> state;

} // namespace

int Width() {
    return static_cast<int>(state->size.x);
}

int Height() {
    return static_cast<int>(state->size.y);
}

Vec2 Size() {
    return state->size;
}

Rect SafeArea() {
    return state->safeArea;
}

Event<>& Changed() {
    return state->changed;
}

void Resize(int width, int height) {
    Resize(width, height, {{0, 0}, Vec2(width, height)});
}

void Resize(int width, int height, Rect safeArea) {
    const Vec2 size(width, height);
    // Repeating the current values raises no event.
    if (size == state->size && safeArea == state->safeArea)
        return;
    state->size = size;
    state->safeArea = safeArea;
    // Raised once both values are stored, so listeners read the new ones. A standard exception
    // from a listener is logged and does not reach the host.
    Log::Guard("a screen change", [] { state->changed.Raise(); });
}

} // namespace pindra::engine::Screen
