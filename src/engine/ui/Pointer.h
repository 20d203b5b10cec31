#pragma once

#include "engine/ui/Canvas.h"

#include <vector>

// Turns the finger into the events of PointerHandlers.h. Points are in screen pixels from the bottom left.
namespace pindra::engine::Pointer {

// The objects of the raycast targets at a point, the topmost first.
std::vector<SceneObject*> RaycastAll(Vec2 point);

inline bool IsOverUI(Vec2 point) {
    return !RaycastAll(point).empty();
}

// Whether the graphic would take a tap at the point if nothing covered it.
bool Hits(const ShownGraphic& shown, Vec2 point);

// Who gets a press on the graphic. Null when it only blocks.
SceneObject* PressTargetOf(const Graphic& graphic);

// For the frame loop.
void Dispatch();

} // namespace pindra::engine::Pointer
