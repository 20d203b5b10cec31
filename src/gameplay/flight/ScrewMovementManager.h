#pragma once

#include "engine/core/RunLocal.h"
#include "gameplay/flight/MovingScrewBase.h"

#include <vector>

namespace pindra::gameplay {

// Sends a flying screw off for every move, counts those that are under way and reports each arrival.
class ScrewMovementManager final : public Component, public HasInstance<ScrewMovementManager> {
public:
    // Both templates have a `MovingScrewBase` on their root.
    struct Parts {
        Template movingScrew;
        Template movingScrewNear; // From a holding slot into a box.
        Ref<SceneObject> root;
    };

    explicit ScrewMovementManager(Parts parts) : _parts(std::move(parts)) {}

    static int ScrewsInMove();

    // Nothing arrives, and the targets stay reserved until the next level resets them.
    static void DestoyAllMovingScrews();

    void ScrewMovementComplete(MovingScrewBase& screw);

private:
    void OnCreate() override { SetInstance(this); }
    void OnEnable() override;

    void Launch(IScrewHole& fromSlot, IScrewHole& toSlot, bool near, TargetFollower* ropeEnd);
    void DestroyScrews();

    Parts _parts;
    std::vector<Ref<MovingScrewBase>> _currentMovingScrews;
};

} // namespace pindra::gameplay
