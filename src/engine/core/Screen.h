#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"

// The part of the window that the game fills, in pixels from its bottom left. In a window that is wider than the game,
// this is the portrait column.
namespace pindra::engine::Screen {

int Width();
int Height();
Vec2 Size();

// What no notch or system bar covers.
Rect SafeArea();

// Raised after the size or the safe area changed.
Event<>& Changed();

// For the host. The first form makes the whole screen safe.
void Resize(int width, int height);
void Resize(int width, int height, Rect safeArea);

} // namespace pindra::engine::Screen
