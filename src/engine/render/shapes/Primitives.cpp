/*
 * Builds closed solids as corners and faces that index them. All but the prism come from `Lathe`:
 * a shape writes a profile, `AddCircle` turns each of its points into corners about y, and
 * `AddBand` joins neighbouring circles with faces. The direction of the profile decides how the
 * faces wind, so it must run up the outside. A pole needs a radius of exactly 0, because
 * `AddCircle` tests for that before it makes a single corner.
 */
#include "engine/render/shapes/Primitives.h"

#include <numbers>
#include <numeric>

namespace pindra::engine::Primitives {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

// One corner for a radius of 0, else `sides` of them, placed so that a face and not an edge looks at the viewer.
std::vector<int> AddCircle(Polyhedron& shape, float radius, float y, int sides) {
    // For a point, all entries keep this one index, so `AddBand` can pair any two circles entry by
    // entry.
    std::vector<int> circle(sides, static_cast<int>(shape.corners.size()));
    if (radius == 0) {
        shape.corners.emplace_back(0, y, 0);
        return circle;
    }
    std::iota(circle.begin(), circle.end(), circle.front());
    for (int i = 0; i < sides; ++i) {
        // With 4 sides the angles are -45, 45, 135 and 225 degrees, so the first face looks along
        // -z.
        const float angle = 2 * Pi * (static_cast<float>(i) - 0.5f) / static_cast<float>(sides);
        shape.corners.emplace_back(radius * std::sin(angle), y, -radius * std::cos(angle));
    }
    return circle;
}

void AddBand(Polyhedron& shape, const std::vector<int>& lower, const std::vector<int>& upper) {
    for (std::size_t i = 0; i < lower.size(); ++i) {
        const std::size_t next = (i + 1) % lower.size();
        std::vector<int> face{lower[i], lower[next], upper[next], upper[i]};
        // A circle that is a point gives the same index twice in a row; without the repeat the
        // quad becomes a triangle.
        face.erase(std::unique(face.begin(), face.end()), face.end());
        shape.faces.push_back(std::move(face));
    }
}

enum class Ends { Capped, Joined };

// Turns a profile of (radius, height) points, from the bottom up the outside, about y.
Polyhedron Lathe(const std::vector<Vec2>& profile, int sides, Ends ends = Ends::Capped) {
    Polyhedron shape;
    std::vector<std::vector<int>> circles;
    for (const Vec2& point : profile)
        circles.push_back(AddCircle(shape, point.x, point.y, sides));
    for (std::size_t i = 1; i < circles.size(); ++i)
        AddBand(shape, circles[i - 1], circles[i]);

    if (ends == Ends::Joined) {
        AddBand(shape, circles.back(), circles.front());
        return shape;
    }
    if (profile.back().x > 0)
        shape.faces.push_back(circles.back());
    // Reversed, because this end is seen from below. It must stay the last face added.
    if (profile.front().x > 0)
        shape.faces.emplace_back(circles.front().rbegin(), circles.front().rend());
    return shape;
}

// From a latitude up to the pole, which is the last point.
std::vector<Vec2> Meridian(float fromLatitude, int bands) {
    std::vector<Vec2> profile;
    for (int i = 0; i < bands; ++i) {
        const float latitude = Lerp(fromLatitude, Pi / 2, static_cast<float>(i) / static_cast<float>(bands));
        profile.emplace_back(std::cos(latitude) / 2, std::sin(latitude) / 2);
    }
    // Written out, since the cosine of a rounded Pi / 2 is not exactly 0.
    profile.emplace_back(0, 0.5f);
    return profile;
}

} // namespace

Polyhedron Box(float top) {
    // Half the diagonal of a unit square: its corners, at 45 degrees, land on x and z of 0.5.
    constexpr float HalfDiagonal = std::numbers::sqrt2_v<float> / 2;
    return Lathe({{HalfDiagonal, -0.5f}, {HalfDiagonal * top, 0.5f}}, 4);
}

Polyhedron Cylinder(int sides, float top) {
    return Lathe({{0.5f, -0.5f}, {top / 2, 0.5f}}, sides);
}

Polyhedron Cone(int sides) {
    return Cylinder(sides, 0);
}

Polyhedron Sphere(int sides) {
    // 12 sides give 6 bands of 30 degrees. A single band would join pole to pole and enclose
    // nothing.
    std::vector<Vec2> profile = Meridian(-Pi / 2, std::max(sides / 2, 2));
    profile.front().x = 0;
    return Lathe(profile, sides);
}

Polyhedron Dome(int sides) {
    std::vector<Vec2> profile = Meridian(0, std::max(sides / 4, 2));
    // Heights of 0 to 0.5 become -0.5 to 0.5.
    for (Vec2& point : profile)
        point.y = 2 * point.y - 0.5f;
    return Lathe(profile, sides);
}

Polyhedron Capsule(int sides) {
    std::vector<Vec2> profile;
    for (const Vec2& point : Meridian(0, std::max(sides / 4, 2))) {
        profile.emplace_back(point.x / 2, point.y / 2 + 0.25f);
        // The mirrored point goes to the front, which keeps the profile running upwards. The two
        // equators, at -0.25 and 0.25, bound the straight middle.
        profile.emplace(profile.begin(), profile.back() * Vec2(1, -1));
    }
    return Lathe(profile, sides);
}

Polyhedron Prism() {
    constexpr float Half = 0.5f;
    return {.corners = {{-Half, -Half, -Half},
                        {Half, -Half, -Half},
                        {0, Half, -Half},
                        {-Half, -Half, Half},
                        {Half, -Half, Half},
                        {0, Half, Half}},
            .faces = {{0, 1, 2}, {4, 3, 5}, {1, 4, 5, 2}, {3, 0, 2, 5}, {1, 0, 3, 4}}};
}

Polyhedron Ring(int sides, float hole) {
    // Up the outside and down the hole; joining the last point to the first makes the underside.
    return Lathe({{0.5f, -0.5f}, {0.5f, 0.5f}, {hole / 2, 0.5f}, {hole / 2, -0.5f}}, sides, Ends::Joined);
}

} // namespace pindra::engine::Primitives
