#pragma once

// The finger and the keyboard as they are in this frame. Hosts and tests push events at any time, and the frame's
// input step applies them. A frame takes at most one press or release of the pointer and leaves the rest queued, so
// a tap is seen as a frame down and a frame up, each at its own position, however fast it was.

#include "engine/core/EnumNames.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

#include <string>
#include <string_view>

namespace pindra::engine {

// `Cancelled` is a touch that the system took away, as when focus is lost. It ends without a click.
enum class TouchPhase { None, Began, Moved, Stationary, Ended, Cancelled };

enum class Key {
    A,
    D,
    E,
    H,
    Q,
    R,
    S,
    W,
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    F9,
    Left,
    Right,
    Backspace,
    Enter,
    Escape,
    Count
};
BOOST_DESCRIBE_ENUM(Key, A, D, E, H, Q, R, S, W, Digit0, Digit1, Digit2, Digit3, F9, Left, Right, Backspace, Enter,
                    Escape)

namespace Input {

// In `Screen` pixels, from the bottom left. Beside the portrait column it lies outside the screen.
Vec2 PointerPosition();

// How far a held pointer has moved since the last frame.
Vec2 PointerDelta();

TouchPhase Phase();

// Held is true from the frame of the press up to, but not in, the frame of the release. A cancelled touch goes up too.
bool WentDown();
bool IsHeld();
bool WentUp();

// A key that repeats goes down again each time.
bool WentDown(Key key);
bool IsHeld(Key key);
// Raised for each key that goes down, as the frame takes its input: for what listens to keys and is too numerous to
// ask every frame.
Event<Key>& KeyWentDown();

// UTF-8, good for this frame.
std::string_view TypedText();

// In notches; away from the player is positive.
float Wheel();

void PushPointerDown(Vec2 position);
void PushPointerMove(Vec2 position);
void PushPointerUp(Vec2 position);
void PushPointerCancel();
void PushKey(Key key, bool isDown);
void PushText(std::string text);
void PushWheel(float notches);

// For the frame loop.
void ApplyQueued();

} // namespace Input
} // namespace pindra::engine
