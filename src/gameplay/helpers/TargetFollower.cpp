/*
 * Keeps a rope's end at its target's world position, shifted along z, until told to let go.
 */
#include "gameplay/helpers/TargetFollower.h"

#include "gameplay/rope/RopeDescriptor.h"

namespace pindra::gameplay {

void TargetFollower::TryFollow() {
    if (!_target)
        return;
    const Vec3 position = _target->Position() + Vec3(0, 0, _offsetFromPlane);
    // Tiny differences are skipped, so a resting target sets no new pose.
    if (glm::distance(position, Object().Position()) >= 0.00001f)
        Object().SetPosition(position);
}

void TargetFollower::DropRope() {
    if (_ropeDescriptor)
        _ropeDescriptor->DropRopeEnd(Object());
}

} // namespace pindra::gameplay
