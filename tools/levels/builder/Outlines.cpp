/*
 * Wraps Boost.Geometry for outlines, which are plain lists of float corners outside and polygons
 * of doubles inside. Most functions here convert with ToArea and run one operation; those that may
 * leave several pieces, or none, pass the result through OnlyPiece. No state is kept between
 * calls.
 */
#include "levels/builder/Outlines.h"

#define BOOST_ALLOW_DEPRECATED_HEADERS
#include <boost/geometry.hpp>

namespace pindra::levels::Outlines {
namespace {

namespace geometry = boost::geometry;
using Point = geometry::model::d2::point_xy<double>;
using Area = geometry::model::polygon<Point>;
using Areas = geometry::model::multi_polygon<Area>;

Area ToArea(const Outline& outline) {
    Area area;
    for (const Vec2& corner : outline)
        area.outer().emplace_back(corner.x, corner.y);
    // Boost expects a ring that runs clockwise and ends on its first corner. This sees to both, so
    // callers may list corners either way round and need not repeat the first.
    geometry::correct(area);
    return area;
}

Outline ToOutline(const Area& area) {
    Outline outline;
    // Reading just the outer ring is what fills the holes. A square arrives here as five points
    // and leaves as four corners.
    for (const Point& corner : area.outer())
        outline.emplace_back(corner.x(), corner.y());
    outline.pop_back(); // The first corner again.
    return outline;
}

std::optional<Outline> OnlyPiece(const Areas& areas) {
    // No piece at all is treated like several: both give an absent result.
    return areas.size() == 1 ? std::optional(ToOutline(areas.front())) : std::nullopt;
}

} // namespace

std::optional<Outline> Union(const Outline& first, const Outline& second) {
    Areas result;
    geometry::union_(ToArea(first), ToArea(second), result);
    return OnlyPiece(result);
}

// The order matters here: what remains is the part of the first outside the second.
std::optional<Outline> Difference(const Outline& first, const Outline& second) {
    Areas result;
    geometry::difference(ToArea(first), ToArea(second), result);
    return OnlyPiece(result);
}

std::optional<Outline> Intersection(const Outline& first, const Outline& second) {
    Areas result;
    geometry::intersection(ToArea(first), ToArea(second), result);
    return OnlyPiece(result);
}

std::optional<Outline> Stroke(const std::vector<Vec2>& path, float radius) {
    constexpr int CornersInACircle = 20;
    namespace pen = geometry::strategy::buffer;

    geometry::model::linestring<Point> line;
    for (const Vec2& point : path)
        line.emplace_back(point.x, point.y);
    Areas result;
    geometry::buffer(line, result, pen::distance_symmetric<double>(radius), pen::side_straight(),
                     pen::join_round(CornersInACircle), pen::end_round(CornersInACircle),
                     pen::point_circle(CornersInACircle));
    return OnlyPiece(result);
}

Outline Simplified(const Outline& outline) {
    constexpr double Tolerance = 0.006;
    constexpr float ShortestEdge = 0.06f;

    Area area;
    geometry::simplify(ToArea(outline), area, Tolerance);
    Outline corners;
    // The first pass drops corners that barely bend the line; this one drops those that crowd a
    // neighbour. Distance is measured from the last corner kept, so of corners at 0, 0.05 and 0.1
    // along a line the middle one goes and the third stays. The first corner is compared as well
    // because the outline closes there.
    for (const Vec2& corner : ToOutline(area)) {
        if (corners.empty() ||
            std::min(glm::distance(corner, corners.back()), glm::distance(corner, corners.front())) > ShortestEdge)
            corners.push_back(corner);
    }
    return corners;
}

float Gap(const Outline& first, const Outline& second) {
    return static_cast<float>(geometry::distance(ToArea(first), ToArea(second)));
}

} // namespace pindra::levels::Outlines
