#pragma once

#include "meta/fly/FlyArc.h"
#include "meta/fly/FlyInstancer.h"

namespace pindra::meta {

// One icon of a burst. It takes off when it is enabled, follows its instancer's target even if that moves, and hides
// when it has landed. Its first child is its body.
class FlyItem final : public Component {
public:
    struct Parts {
        // In the instancer's units a second, so that a flight takes as long on every screen.
        float speedMin = 1;
        float speedMax = 1;

        // Its amplitudes are shares of the distance.
        FlyArc arc;
    };

    explicit FlyItem(Parts parts) : _parts(std::move(parts)) {}

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

    SceneObject& Body() const { return Object().Child(0); }
    Vec3 TargetPosition() const;

    Parts _parts;
    Ref<FlyInstancer> _flyInstancer;
    Quat _bodyRot{};
    float _scl = 1;
    float _amplitude = 0;
    Seconds _flyTime{};
    Seconds _flown{};
};

} // namespace pindra::meta
