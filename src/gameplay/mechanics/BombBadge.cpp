#include "gameplay/mechanics/BombBadge.h"

#include "gameplay/board/BoardLayers.h"

#include <array>
#include <limits>

namespace pindra::gameplay {
namespace {

// The picture as drawn: the ball with its white rim, and the spark at the end of the fuse, which reaches furthest.
constexpr float BallRadius = 0.34f;
constexpr Vec2 SparkOffset{0.45f, 0.42f};
constexpr float SparkRadius = 0.15f;

// Its own shoulder first, where the colour and the head stay in sight; then the other shoulders.
constexpr std::array<Vec2, 4> Facings{{{1, 1}, {-1, 1}, {1, -1}, {-1, -1}}};
constexpr Vec2 Shoulder{0.36f, 0.34f};

float DiscOverlap(Vec2 centre, float radius, Vec2 other) {
    return std::max(radius + ScrewFaceRadius - glm::distance(centre, other), 0.0f);
}

} // namespace

float BombBadgeOverlap(const BombBadgeSpot& spot, Vec2 other) {
    return std::max(DiscOverlap(spot.at, BallRadius, other),
                    DiscOverlap(spot.at + SparkOffset * spot.facing, SparkRadius, other));
}

BombBadgeSpot ChooseBombBadgeSpot(std::span<const Vec2> others) {
    BombBadgeSpot best{.at = Shoulder, .facing = Facings.front()};
    float least = std::numeric_limits<float>::max();
    for (const Vec2& facing : Facings) {
        const BombBadgeSpot spot{.at = Shoulder * facing, .facing = facing};
        float overlap = 0;
        for (const Vec2& other : others)
            overlap += BombBadgeOverlap(spot, other);
        if (overlap < least) {
            best = spot;
            least = overlap;
        }
        if (overlap == 0)
            break;
    }
    return best;
}

} // namespace pindra::gameplay
