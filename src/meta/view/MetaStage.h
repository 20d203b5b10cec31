#pragma once

// The small fixtures around a location.

#include "engine/render/Camera.h"

namespace pindra::meta {

// Backs its camera away from the origin until a fixed width fills the screen, whatever the screen's shape, and further
// on a wide screen, until at least a fixed height fits.
class MetaLocationCamera final : public Component {
public:
    explicit MetaLocationCamera(Ref<Camera> camera, float targetHalfWidth = 3.92f, float leastHalfHeight = 0)
        : _camera(camera), _targetHalfWidth(targetHalfWidth), _leastHalfHeight(leastHalfHeight) {}

    void AdjustCameraPosition();

private:
    void OnEnable() override;

    Ref<Camera> _camera;
    float _targetHalfWidth;
    float _leastHalfHeight;
};

// Stretches its object, a unit square beneath a camera, over the far end of that camera's view.
class MetaBack final : public Component {
public:
    void Resize();

private:
    void OnEnable() override;
};

// Turns its object for ever.
class MetaRotator final : public Component {
public:
    // In degrees a second about each axis.
    explicit MetaRotator(Vec3 speed) : _speed(speed) {}

private:
    void OnFrame() override;

    Vec3 _speed;
    Vec3 _angles{0};
};

} // namespace pindra::meta
