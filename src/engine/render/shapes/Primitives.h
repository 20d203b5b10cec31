#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace pindra::engine {

// A closed shape. A face is a flat, convex ring of corner indexes that runs anticlockwise when seen from outside.
struct Polyhedron {
    std::vector<Vec3> corners;
    std::vector<std::vector<int>> faces;
};

// Simple solids for `FacetedMesh`, each about the origin and within a cube of side 1. The round ones are turned about y
// and have `sides` faces, at least 3, to a band. `top` is the width of the upper end against that of the lower. The
// base of a box, cylinder, cone or dome is its last face.
namespace Primitives {

Polyhedron Box(float top = 1);
Polyhedron Cylinder(int sides = 12, float top = 1);
Polyhedron Cone(int sides = 12);
Polyhedron Sphere(int sides = 12);

// The upper half of a sphere, stretched to the full height.
Polyhedron Dome(int sides = 12);

// Half as wide as it is high.
Polyhedron Capsule(int sides = 12);

// A gable: the triangle faces the viewer and the ridge runs along z.
Polyhedron Prism();

// A flat ring. `hole` is its inner diameter, below 1.
Polyhedron Ring(int sides = 12, float hole = 0.8f);

} // namespace Primitives
} // namespace pindra::engine
