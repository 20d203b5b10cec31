#pragma once

#include "levels/builder/Line.h"
#include "levels/builder/Outlines.h"

namespace pindra::levels {

// Takes a shape with its numbers, and any more that "+", "-" or "&" join to it. docs/level-builder.md lists them.
Outline ReadShape(Line& line);

} // namespace pindra::levels
