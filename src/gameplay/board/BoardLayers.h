#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Layers.h"

namespace pindra::gameplay {

// In board units, before the level's and the screws' scales.
inline constexpr float ScrewRadius = 0.38f;

// The head's coloured face, within the thin dark line around it.
inline constexpr float ScrewFaceRadius = 0.34f;

// A plate holds a screw back once it lies over the head's coloured face by more than a hair, a pixel or two on a phone.
// One that touches the dark line, or crosses it with the sliver of its side, looks clear of the screw to a player.
inline constexpr float ScrewHoldRadius = ScrewFaceRadius - 0.03f;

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
