#pragma once

#include "engine/render/Mesh.h"

#include <span>
#include <vector>

// Meshes for assets/shaders/plate.frag, which explains their `uv`. They are white, to be tinted.
namespace pindra::scenes::PlateMesh {

// Anticlockwise, with each corner rounded off up to `reach` along its edges. The other functions take this.
std::vector<Vec2> Rounded(std::span<const Vec2> outline, float reach = 0.3f);

// The glossy top and its rim, lit from the upper left when the plate is turned by `degrees`.
Mesh Face(std::span<const Vec2> outline, float degrees, float opacity = 0.82f);

// A band along the edge only: the plate's thickness and the shadow that it casts.
Mesh SideAndShadow(std::span<const Vec2> outline);

} // namespace pindra::scenes::PlateMesh
