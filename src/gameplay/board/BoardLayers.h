#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Layers.h"

namespace pindra::gameplay {

// In board units, before the level's and the screws' scales.
inline constexpr float ScrewRadius = 0.38f;

// A plate holds a screw back once it covers its head within the thin dark line around it; one that only touches that
// line looks clear of it.
inline constexpr float ScrewRimRadius = 0.353f;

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
