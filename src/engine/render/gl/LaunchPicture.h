#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <string>

namespace pindra::engine {

// What the window shows while the game starts, as a phone shows its launch screen: a gradient over the whole window
// and one picture of the atlas on it, where the game's own first screen will show them.
struct LaunchScreen {
    Color top;
    Color bottom;
    std::string picture; // In the atlas.
    Vec2 place;          // Of the picture's pivot, as a share of the window from its bottom left.

    // The one colour that stands for it before anything can be drawn.
    Color Middle() const { return (top + bottom) * 0.5f; }
};

// Draws the launch screen into the window's next frame, with the least that the driver has to compile: one program of
// its own, and one texture with the picture at about the size shown. It is drawn before the renderer exists, and
// leaves OpenGL's state as a new context has it. Where the picture cannot be read it logs why and draws the gradient
// alone.
void DrawLaunchScreen(const LaunchScreen& screen, glm::ivec2 pixels);

// Draws the launch screen's shader once, small, into the current context: what the driver compiles for it then, it
// finds in its cache when the window draws the launch screen.
void WarmLaunchScreen();

} // namespace pindra::engine
