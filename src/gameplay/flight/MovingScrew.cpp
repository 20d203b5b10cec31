/*
 * Turns curves into poses for two styles of flight, using the helpers of `MovingScrewBase`. The
 * first chains three tweens, each starting the next as it completes; the second does everything in
 * one. Both end in `MovementCompletion`, which fills the target.
 */
#include "gameplay/flight/MovingScrew.h"

namespace pindra::gameplay {

void MovingScrew::Animate() {
    PlayPhase(
        _motion.start.time, [this](float progress) { ShowScrewing(_motion.start, progress); }, [this] { Travel(); });
}

void MovingScrew::Travel() {
    const auto show = [this](float progress) {
        PlaceAlongPath(_motion.movement.Evaluate(progress));
        PoseRoot(_motion.offsetX.Evaluate(progress), _motion.scale.Evaluate(progress), progress);
    };
    PlayPhase(_motion.movementTime, show, [this] { ScrewIn(); });
}

void MovingScrew::ScrewIn() {
    DropRope();
    const auto show = [this](float progress) {
        PlaceAlongPath(1); // The box may still be sliding.
        ShowScrewing(_motion.finish, progress);
    };
    PlayPhase(_motion.finish.time, show, [this] { MovementCompletion(); });
}

void MovingScrew::ShowScrewing(const Screwing& phase, float progress) {
    PoseHead(phase.elevationHead.Evaluate(progress), phase.headRotation.Evaluate(progress));
    SetElevation(phase.elevation.Evaluate(progress) * _motion.elevationHeight);
}

void MovingScrewNew::Animate() {
    PlayPhase(_motion.totalMovementTime, [this](float progress) { Show(progress); }, [this] { MovementCompletion(); });
}

void MovingScrewNew::Show(float progress) {
    constexpr float DegreesToUnscrew = 240;
    const float visibility = _motion.visibility.Evaluate(progress);
    // Lift and turn share one curve, so a visibility of 0.5 means half the lift and 120 degrees.
    PoseHead(visibility, visibility * DegreesToUnscrew);
    PlaceAlongPath(_motion.movement.Evaluate(progress));
    // Growth starts at a progress of 0.2 and ends at 0.8; `PoseRoot` clamps the values outside.
    PoseRoot(_motion.offsetX.Evaluate(progress), _motion.scale.Evaluate(progress), InverseLerp(0.2f, 0.8f, progress));
    // This holds on later frames too, so the call is repeated until landing.
    if (progress > GameSettings::RopeDropProgress)
        DropRope();
}

} // namespace pindra::gameplay
