/*
 * Does the geometry of spheres and boxes: distance to a point, entry of a segment, and the
 * shortest push that parts two solids. Points are first brought into a solid's own frame, where a
 * box lies along the axes. A sphere is treated as a box without size plus a radius, which lets
 * much of the code serve both. Inner functions may return negative overlaps or entries beyond the
 * segment's end, and the public methods turn those into nothing.
 */
#include "engine/physics3d/Solid.h"

#include "engine/core/Direction.h"

#include <limits>

namespace pindra::engine {
namespace {

bool IsSphere(const Solid& solid) {
    return solid.halfSize == Vec3(0);
}

Vec3 ToLocal(const Solid& solid, Vec3 point) {
    return glm::inverse(solid.rotation) * (point - solid.centre);
}

std::optional<float> EntryIntoSphere(Vec3 start, Vec3 way, float radius) {
    const float squaredLength = glm::dot(way, way), along = glm::dot(start, way);
    const float discriminant = along * along - squaredLength * (glm::dot(start, start) - radius * radius);
    // The start lies outside, so a way that does not lead towards the centre cannot enter. This
    // also catches a way of length 0, which would divide by zero below.
    if (along >= 0 || discriminant < 0)
        return std::nullopt;
    // The smaller root is the near side. From (-3, 0, 0) along (4, 0, 0) with radius 1 the
    // discriminant is 144 - 128 = 16, and the entry (12 - 4) / 16 = 0.5, at x = -1.
    return (-along - std::sqrt(discriminant)) / squaredLength;
}

std::optional<float> EntryIntoBox(Vec3 start, Vec3 way, Vec3 halfSize) {
    // The part of the segment still inside: each axis cuts it down to what lies between its two
    // faces, and nothing is left once entry passes exit.
    float entry = 0, exit = 1;
    for (int axis = 0; axis < 3; ++axis) {
        if (way[axis] != 0) {
            const float low = (-halfSize[axis] - start[axis]) / way[axis];
            const float high = (halfSize[axis] - start[axis]) / way[axis];
            // A way against the axis meets the high face first, hence the smaller of the two.
            entry = std::max(entry, std::min(low, high));
            exit = std::min(exit, std::max(low, high));
        } else if (std::abs(start[axis]) > halfSize[axis]) {
            // It runs parallel to these faces and outside them, so it never gets between them.
            return std::nullopt;
        }
    }
    return entry <= exit ? std::optional(entry) : std::nullopt;
}

// The distance is negative for solids that are apart.
Penetration OfSphere(const Solid& sphere, const Solid& other) {
    const Vec3 centre = ToLocal(other, sphere.centre);
    // The offset from the nearest point of the box. For another sphere the half size is 0, and
    // this is the whole offset between the centres.
    const Vec3 outside = centre - glm::clamp(centre, -other.halfSize, other.halfSize);
    const float reach = sphere.radius + other.radius;
    if (const float gap = glm::length(outside); gap > 0)
        return {other.rotation * (outside / gap), reach - gap};

    // A centre inside leaves by the nearest face.
    const Vec3 depth = other.halfSize - glm::abs(centre);
    // Equal depths prefer y, so two spheres with the same centre part along it instead of finding
    // no direction.
    const int axis = depth.y <= std::min(depth.x, depth.z) ? 1 : depth.x <= depth.z ? 0 : 2;
    // The centre goes to the face and then as far again as the radius: 0.25 below the top with
    // radius 0.5 makes 0.75.
    return {glm::mat3_cast(other.rotation)[axis] * std::copysign(1.0f, centre[axis]), reach + depth[axis]};
}

// The least overlap along the fifteen axes that can separate two boxes.
Penetration OfBox(const Solid& box, const Solid& other) {
    const glm::mat3 own = glm::mat3_cast(box.rotation), others = glm::mat3_cast(other.rotation);
    Penetration least{{}, std::numeric_limits<float>::infinity()};
    const auto consider = [&](Vec3 axis) {
        const float offset = glm::dot(box.centre - other.centre, axis);
        // Half the length of each box's shadow on the axis, less the distance between the centres:
        // unit cubes 0.9 apart along x overlap by 0.5 + 0.5 - 0.9 = 0.1.
        const float overlap = glm::dot(glm::abs(axis * own), box.halfSize) +
                              glm::dot(glm::abs(axis * others), other.halfSize) - std::abs(offset);
        // Parallel edges have no cross product. Their zero axis would give an overlap of 0 and
        // make touching boxes of any that overlap.
        if (axis != Vec3(0) && overlap < least.distance)
            least = {offset < 0 ? -axis : axis, overlap};
    };
    for (int i = 0; i < 3; ++i) {
        consider(own[i]);
        consider(others[i]);
        for (int j = 0; j < 3; ++j)
            consider(NormalizedOrZero(glm::cross(own[i], others[j])));
    }
    return least;
}

} // namespace

float Solid::DistanceTo(Vec3 point) const {
    // Box of half size (1, 1, 1), point (4, 5, 0): what sticks out is (3, 4, 0), so the distance
    // is 5. Anything inside is cut to exactly 0, on which EntryOf relies.
    return std::max(glm::length(glm::max(glm::abs(ToLocal(*this, point)) - halfSize, 0.0f)) - radius, 0.0f);
}

std::optional<float> Solid::EntryOf(Vec3 from, Vec3 to) const {
    if (DistanceTo(from) == 0)
        return std::nullopt;
    const Vec3 start = ToLocal(*this, from), way = ToLocal(*this, to) - start;
    const auto entry = IsSphere(*this) ? EntryIntoSphere(start, way, radius) : EntryIntoBox(start, way, halfSize);
    // The sphere's entry is found on the endless line, so it may lie beyond `to`.
    return entry && *entry <= 1 ? entry : std::nullopt;
}

std::optional<Penetration> Solid::PenetrationInto(const Solid& other) const {
    Penetration found;
    if (IsSphere(*this)) {
        found = OfSphere(*this, other);
    } else if (IsSphere(other)) {
        // Worked out with the roles exchanged, so the direction would move the other solid and has
        // to be turned round.
        found = OfSphere(other, *this);
        found.direction = -found.direction;
    } else {
        found = OfBox(*this, other);
    }
    return found.distance > 0 ? std::optional(found) : std::nullopt;
}

} // namespace pindra::engine
