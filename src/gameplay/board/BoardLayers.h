#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Layers.h"

#include <algorithm>

namespace pindra::gameplay {

// In board units, before the level's and the screws' scales.
inline constexpr float ScrewRadius = 0.38f;

// The head's coloured face, within the thin dark line around it.
inline constexpr float ScrewFaceRadius = 0.34f;

// The smallest screen that the game is played on is 540 pixels across at 9:16. A taller one shows a level no smaller,
// as the board keeps the width of the screen; a window wider than 9:16 is not one the game is made for. A board unit of
// a level at scale 1 is 52 pixels there.
inline constexpr float SmallestScreenPixelsPerBoardUnit = 52;

// A player reads a plate that lies over a screw's coloured face by a pixel or two on that screen as clear of it: a
// plate holds the screw back only once it covers more of the face than this, measured in from the face's edge.
inline constexpr float LeastVisibleCoverPixels = 3;

// Within this distance of a screw's centre, in the level's own units, a higher plate holds it back. Every screen shows
// the level alike, so the rule is the same on each; the one place that applies it is the hinge.
constexpr float ScrewHoldRadius(float levelScale = 1, float screwsScale = 1) {
    const float margin = LeastVisibleCoverPixels / (SmallestScreenPixelsPerBoardUnit * levelScale);
    return std::max(ScrewFaceRadius * screwsScale - margin, 0.0f);
}

// The physics layers of the board's colliders.
namespace BoardLayers {

inline constexpr std::string_view Plates = "Plates";
inline constexpr std::string_view MainCollider = "MainCollider";             // A screw's head.
inline constexpr std::string_view AdditionalCollider = "AdditionalCollider"; // Its margin for a careless finger.
inline constexpr LayerMask AllButDefault = ~Layers::Mask(Layers::Default);

} // namespace BoardLayers

// What is drawn for one layer of plates, from the bottom up.
enum class BoardPart { PlateBack, PlateFront, Rope, Screw, Mechanic, MechanicTrim };

constexpr int RenderQueueOf(BoardPart part, int plateLayer) {
    return RenderQueues::Transparent + 10 * plateLayer + static_cast<int>(part);
}

// Above the plates of every layer.
inline constexpr int BoardEffectsQueue = RenderQueueOf(BoardPart::PlateBack, 100);

} // namespace pindra::gameplay
