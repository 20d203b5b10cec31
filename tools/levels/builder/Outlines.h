#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <vector>

namespace pindra::levels {

using Outline = std::vector<Vec2>;

// Cutting and joining outlines. A result that is not one piece is absent, and a hole in one is filled.
namespace Outlines {

std::optional<Outline> Union(const Outline& first, const Outline& second);
std::optional<Outline> Difference(const Outline& first, const Outline& second);
std::optional<Outline> Intersection(const Outline& first, const Outline& second);

// What a round pen leaves along the path.
std::optional<Outline> Stroke(const std::vector<Vec2>& path, float radius);

// Less the corners that nobody would miss.
Outline Simplified(const Outline& outline);

// 0 when they overlap.
float Gap(const Outline& first, const Outline& second);

} // namespace Outlines
} // namespace pindra::levels
