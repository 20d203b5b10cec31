#pragma once

#include "engine/core/Basics.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <vector>

// Lines in the world, drawn over what the main camera sees. Outside a development build they are dropped.
namespace pindra::engine::DebugLines {

struct Line {
    Vec3 from;
    Vec3 to;
    Color color;
};

// It shows in this frame, and for `duration` of game time.
void Draw(const Line& line, Seconds duration = {});

// Those that would be drawn now.
std::vector<Line> Shown();

} // namespace pindra::engine::DebugLines
