#pragma once

#include "gameplay/core/ScrewPicture.h"

namespace pindra::scenes {

// For pictures that are drawn in reds and take a `ColorCode` as their tint. All queues share a draw call.
MaterialPtr TintMaterial(int renderQueue);

// "puzzle/screw/" gives the shapes in a head, "puzzle/toolbox/socket_" the sockets that accept them.
gameplay::HeadSprites SpritesByHead(std::string_view prefix);

// A screw on a new child of `parent`, with a head `diameter` of the parent's units across. Its sprites take the four
// sorting orders from `firstOrder` on. Colour it with `SetVisual`.
gameplay::ScrewPicture BuildScrewPicture(SceneObject& parent, float diameter, int renderQueue, int firstOrder = 1);

} // namespace pindra::scenes
