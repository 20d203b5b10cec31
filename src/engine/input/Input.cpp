/*
 * Queues input as it arrives, and once a frame turns part of it into the state that the queries
 * read. The `Push` functions only append; `ApplyQueued` clears what belongs to a single frame,
 * then applies events in order until an `Apply` answers false. What is left waits for the next
 * frame, whatever its kind, so events never overtake one another.
 */
#include "engine/input/Input.h"

#include "engine/core/RunLocal.h"

#include <bitset>
#include <deque>
#include <variant>

namespace pindra::engine::Input {
namespace {

struct PointerEvent {
    TouchPhase phase;
    Vec2 position;
};

struct KeyEvent {
    Key key;
    bool isDown;
};

struct WheelEvent {
    float notches;
};

using Keys = std::bitset<static_cast<std::size_t>(Key::Count)>;

// Each `Apply` answers whether the frame can take another event.
struct State {
    bool Apply(const PointerEvent& event) {
        // A cancelled touch brings no position, so the pointer stays where it last was.
        if (event.phase != TouchPhase::Cancelled)
            position = event.position;

        const bool holds = event.phase == TouchPhase::Began;
        // Only a change between held and not held ends the frame's intake. A second press while
        // held just moves the position.
        if (event.phase == TouchPhase::Moved || holds == isHeld)
            return true;
        isHeld = holds;
        phase = event.phase;
        return false;
    }

    bool Apply(const KeyEvent& event) {
        const auto key = static_cast<std::size_t>(event.key);
        heldKeys[key] = event.isDown;
        if (event.isDown)
            pressedKeys.set(key);
        // A press ends the intake and a release does not. Of down, up, down queued together, the
        // first frame takes one event and the second takes two, so both presses are seen.
        return !event.isDown;
    }

    bool Apply(const WheelEvent& event) {
        wheel += event.notches;
        return true;
    }

    // Text and keys never share a frame, or a text field could not tell which came first.
    bool Apply(const std::string& typed) {
        text += typed;
        // The text being applied is still at the front, so `queue[1]` is what follows it. More
        // text would be joined to this in the same frame.
        return queue.size() < 2 || !std::holds_alternative<KeyEvent>(queue[1]);
    }

    std::deque<std::variant<PointerEvent, KeyEvent, WheelEvent, std::string>> queue;
    Vec2 position{-1};
    Vec2 delta;
    TouchPhase phase = TouchPhase::None;
    bool isHeld = false;
    Keys heldKeys;
    Keys pressedKeys;
    std::string text;
    float wheel = 0;
};

RunLocal<State> state;
RunLocal<Event<Key>> keyWentDown;

} // namespace

Vec2 PointerPosition() {
    return state->position;
}

Vec2 PointerDelta() {
    return state->delta;
}

TouchPhase Phase() {
    return state->phase;
}

bool WentDown() {
    return state->phase == TouchPhase::Began;
}

bool IsHeld() {
    return state->isHeld;
}

bool WentUp() {
    return state->phase == TouchPhase::Ended || state->phase == TouchPhase::Cancelled;
}

bool WentDown(Key key) {
    return state->pressedKeys[static_cast<std::size_t>(key)];
}

bool IsHeld(Key key) {
    return state->heldKeys[static_cast<std::size_t>(key)];
}

Event<Key>& KeyWentDown() {
    return *keyWentDown;
}

std::string_view TypedText() {
    return state->text;
}

float Wheel() {
    return state->wheel;
}

void PushPointerDown(Vec2 position) {
    state->queue.emplace_back(PointerEvent{TouchPhase::Began, position});
}

void PushPointerMove(Vec2 position) {
    state->queue.emplace_back(PointerEvent{TouchPhase::Moved, position});
}

void PushPointerUp(Vec2 position) {
    state->queue.emplace_back(PointerEvent{TouchPhase::Ended, position});
}

void PushPointerCancel() {
    state->queue.emplace_back(PointerEvent{TouchPhase::Cancelled});
}

void PushKey(Key key, bool isDown) {
    state->queue.emplace_back(KeyEvent{key, isDown});
}

void PushText(std::string text) {
    state->queue.emplace_back(std::move(text));
}

void PushWheel(float notches) {
    state->queue.emplace_back(WheelEvent{notches});
}

void ApplyQueued() {
    State& input = *state;
    const Vec2 lastPosition = input.position;
    const bool wasHeld = input.isHeld;
    input.phase = TouchPhase::None;
    input.pressedKeys.reset();
    input.text.clear();
    input.wheel = 0;

    // The pop is the loop's step, so the event that ends the intake is removed as well.
    for (bool takesMore = true; takesMore && !input.queue.empty(); input.queue.pop_front())
        takesMore = std::visit([&](const auto& event) { return input.Apply(event); }, input.queue.front());

    // The frame of a press has no delta, however far the pointer jumped to it, while the frame of
    // a release still counts the last stretch.
    input.delta = wasHeld ? input.position - lastPosition : Vec2(0);
    // Held before and after means that no press or release was taken, so the phase is still free
    // to tell of movement.
    if (wasHeld && input.isHeld)
        input.phase = input.delta == Vec2(0) ? TouchPhase::Stationary : TouchPhase::Moved;

    // Raised last, so that a listener that queries the input finds this frame's state complete.
    for (std::size_t key = 0; key < input.pressedKeys.size(); ++key) {
        if (input.pressedKeys[key])
            keyWentDown->Raise(static_cast<Key>(key));
    }
}

} // namespace pindra::engine::Input
