#pragma once

// The two ways to fly. Every curve runs over a progress from 0 to 1 that is already eased out.

#include "engine/animation/Curve.h"
#include "gameplay/flight/MovingScrewBase.h"

namespace pindra::gameplay {

// Three phases: out of the hole, across, and into the slot.
class MovingScrew final : public MovingScrewBase {
public:
    // The first or the last phase.
    struct Screwing {
        Seconds time{};
        Curve elevation; // Of the whole screw, in parts of `elevationHeight`.
        Curve elevationHead;
        Curve headRotation; // Degrees.
    };

    struct Motion {
        float elevationHeight = 0;
        Screwing start;
        Seconds movementTime{};
        Curve movement;
        Curve scale;
        Curve offsetX;
        Screwing finish;
    };

    MovingScrew(Parts parts, Motion motion) : MovingScrewBase(std::move(parts)), _motion(std::move(motion)) {}

private:
    void Animate() override;
    void Travel();
    void ScrewIn();
    void ShowScrewing(const Screwing& phase, float progress);

    Motion _motion;
};

// One smooth hop, during which the screw comes out and goes in again.
class MovingScrewNew final : public MovingScrewBase {
public:
    struct Motion {
        Seconds totalMovementTime{};
        Curve visibility; // How much of the thread shows.
        Curve movement;
        Curve scale;
        Curve offsetX;
    };

    MovingScrewNew(Parts parts, Motion motion) : MovingScrewBase(std::move(parts)), _motion(std::move(motion)) {}

private:
    void Animate() override;
    void Show(float progress);

    Motion _motion;
};

} // namespace pindra::gameplay
