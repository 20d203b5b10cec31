#pragma once

#include "engine/tween/Tween.h"
#include "gameplay/core/IScrewHole.h"
#include "gameplay/core/ScrewPicture.h"

namespace pindra::gameplay {

class TargetFollower;

// A screw in flight. From take-off its source is empty and its target reserved; the target is filled on arrival.
// Its own lengths are canvas units, in which an unscaled picture is as large as a screw on the board.
class MovingScrewBase : public Component {
public:
    struct Parts {
        Ref<SceneObject> root; // Holds the picture; lifted, bowed and scaled on the way.
        ScrewPicture picture;
    };

    // `startScale` is that of the place it comes from. The level's scale for screws is added here.
    void InitByColorType(float startScale);

    void SetFollowingRope(TargetFollower& follower);
    void StartMovement(IScrewHole& fromSlot, IScrewHole& toSlot);

    // Ends the flight where it is.
    void ScrewDestruction();

protected:
    static constexpr float HeadShiftHeight = 70;

    explicit MovingScrewBase(Parts parts) : _parts(std::move(parts)) {}

    // Plays phases until one of them calls `MovementCompletion`.
    virtual void Animate() = 0;
    void PlayPhase(Seconds duration, std::function<void(float)> show, std::function<void()> then);

    // With a `lift` of 0 the screw is driven home, and with 1 its whole thread shows.
    void PoseHead(float lift, float degrees);

    // From 0 at the source to 1 at the target, wherever that is by now.
    void PlaceAlongPath(float progress);

    // A positive `bow` leans away from the target. `growth` goes from 0 at the start size to 1 at the full one.
    void PoseRoot(float bow, float scale, float growth);
    void SetElevation(float height);

    void DropRope();
    void MovementCompletion();

private:
    void BringOnTop();

    Parts _parts;
    Tween _tween;
    Ref<TargetFollower> _followingRope;
    Ref<IScrewHole> _target;
    Vec3 _start{};
    ColorType _color = ColorType::None;
    ScrewType _headType = ScrewType::Cross;
    float _startScale = 1;
    float _bowSign = 1;
};

} // namespace pindra::gameplay
