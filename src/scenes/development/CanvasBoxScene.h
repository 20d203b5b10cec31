#pragma once

#include "gameplay/canvas_views/ScrewSlot.h"

namespace pindra::scenes {

// A socket and its screw in the middle of an object in a canvas, for the slot that is then added to it.
gameplay::ScrewSlot::Parts AddSlotPictures(SceneObject& slot, gameplay::ColorType color, float diameter = 84);

// Both canvas boxes, with controls for their colour and their slots.
void BuildCanvasBoxScene(SceneObject& scene);

} // namespace pindra::scenes
