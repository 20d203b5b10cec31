#pragma once

#include "engine/core/Event.h"
#include "engine/scene/SceneObject.h"
#include "framework/Basics.h"

namespace pindra::meta {

// Where rewards land. It pops at each landing.
class FlyTarget final : public Component {
public:
    // Without `isBounce` a landing goes unnoticed.
    explicit FlyTarget(bool isBounce = true) : _isBounce(isBounce) {}

    // Once for each item that lands.
    Event<> addScoreEvent;

    void Bounce();

private:
    void OnEnable() override { _startScl = Object().LocalScale(); }
    void OnDisable() override { SetPop(0); }
    void OnFrame() override;
    void SetPop(float pop);

    bool _isBounce;
    float _pop = 0; // From 1 at a landing down to 0 at rest.
    Vec3 _startScl{1};
};

} // namespace pindra::meta
