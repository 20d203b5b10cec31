/*
 * Tests a collider's layer against named layers by whether their masks share a bit.
 */
#pragma once

#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <span>

// For flat and 3D colliders alike.
namespace pindra::utilities::ColliderExtensions {

inline bool IsLayer(const Component& collider, std::string_view layerName) {
    return Layers::Mask(layerName) & Layers::Mask(collider.Object().Layer());
}

// Stops at the first name that matches; an empty list gives false.
inline bool IsAnyOfLayer(const Component& collider, std::span<const std::string_view> layerNames) {
    return std::ranges::any_of(layerNames, [&](std::string_view name) { return IsLayer(collider, name); });
}

} // namespace pindra::utilities::ColliderExtensions
