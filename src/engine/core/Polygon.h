#pragma once

#include "engine/core/Math.h"

#include <array>
#include <span>
#include <vector>

// Plane geometry on outlines: lists of corners, either way round, whose last corner joins the first. They may be
// concave.
namespace pindra::engine::Polygon {

using Outline = std::span<const Vec2>;

// Positive when the corners run anticlockwise.
float SignedArea(Outline outline);

Vec2 Centroid(Outline outline);

// The second moment of the area about the centroid, divided by the area.
float SquaredGyrationRadius(Outline outline);

Rect Bounds(Outline outline);

// The same shape anticlockwise, less the corners that repeat their neighbour or lie straight between the two.
std::vector<Vec2> Tidied(Outline outline);

// Whether it encloses an area and neither crosses nor touches itself.
bool IsSimple(Outline outline);

bool Contains(Outline outline, Vec2 point);

// To the nearest edge, negative inside.
float SignedDistance(Outline outline, Vec2 point);

// Anticlockwise triangles of corner indexes that cover a simple outline. Any other gives some triangles or none.
std::vector<std::array<int, 3>> Triangulate(Outline outline);

// Anticlockwise, strictly convex pieces of at most `maxCorners` corners that cover a simple outline.
std::vector<std::vector<Vec2>> ConvexPieces(Outline outline, int maxCorners);

} // namespace pindra::engine::Polygon
