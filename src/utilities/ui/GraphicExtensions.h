/*
 * A free function that passes the value unchanged to the graphic's own method.
 */
#pragma once

#include "engine/ui/Graphic.h"

namespace pindra::utilities::GraphicExtensions {

inline void SetAlpha(Graphic& graphic, float value) {
    graphic.SetAlpha(value);
}

} // namespace pindra::utilities::GraphicExtensions
