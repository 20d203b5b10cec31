#pragma once

#include "engine/core/Math.h"

#include <optional>

namespace pindra::engine {

// Moving the first of two solids by `direction * distance` parts them.
struct Penetration {
    Vec3 direction;
    float distance = 0;
};

// A sphere or a box as it lies in the world. A sphere has no half size, and a box no radius.
struct Solid {
    Vec3 centre{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 halfSize{0};
    float radius = 0;

    // 0 inside.
    float DistanceTo(Vec3 point) const;

    // The share of the way at which the segment enters. Nothing for one that misses, or that starts inside.
    std::optional<float> EntryOf(Vec3 from, Vec3 to) const;

    // Nothing when they are apart or only touch.
    std::optional<Penetration> PenetrationInto(const Solid& other) const;
};

} // namespace pindra::engine
