#pragma once

#include "economy/win/UIWidgetRoulette.h"
#include "scenes/theme/Node.h"

namespace pindra::scenes {

// How far the dial reaches above its hub.
inline constexpr float RouletteDialHeight = 610;

// A point, the hub, with the dial above it. The higher a sector's multiplier, the richer its colour.
Node<economy::UIWidgetRoulette> AddRouletteDial(SceneObject& parent, const std::vector<float>& multipliers);

} // namespace pindra::scenes
