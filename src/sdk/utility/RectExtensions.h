/*
 * Changes one axis of a rectangle's size delta and writes the other back as it was, since the
 * setter takes both together.
 */
#pragma once

#include "engine/ui/RectTransform.h"

namespace pindra::sdk::RectExtensions {

inline void SetWidthDelta(RectTransform& rectangle, float delta) {
    rectangle.SetSizeDelta({delta, rectangle.SizeDelta().y});
}

inline void SetHeightDelta(RectTransform& rectangle, float delta) {
    rectangle.SetSizeDelta({rectangle.SizeDelta().x, delta});
}

} // namespace pindra::sdk::RectExtensions
