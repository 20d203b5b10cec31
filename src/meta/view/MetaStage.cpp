/*
 * Fits the camera, the backdrop and a spinning object to the screen. The camera and the backdrop
 * compute their layout when enabled and again at each screen change, while the rotator advances
 * every frame.
 */
#include "meta/view/MetaStage.h"

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

namespace pindra::meta {

void MetaLocationCamera::OnEnable() {
    AdjustCameraPosition();
    Screen::Changed().Subscribe(WhileEnabled(), [this] { AdjustCameraPosition(); });
}

void MetaLocationCamera::AdjustCameraPosition() {
    // Half the view's height at distance 1, so dividing a half-size by it gives the distance at
    // which that size just fits. With a field of view of 60 and an aspect of 0.5, a half width of
    // 3.92 needs 3.92 / (0.577 * 0.5), about 13.6 units; the larger of the two distances satisfies
    // both limits.
    const float halfHeightPerUnit = std::tan(glm::radians(_camera->Settings().fieldOfView / 2));
    const float distance =
        std::max(_targetHalfWidth / (halfHeightPerUnit * _camera->Aspect()), _leastHalfHeight / halfHeightPerUnit);
    _camera->Object().SetPosition(-_camera->Forward() * distance);
}

void MetaBack::OnEnable() {
    Resize();
    Screen::Changed().Subscribe(WhileEnabled(), [this] { Resize(); });
}

void MetaBack::Resize() {
    const Camera& camera = *Ref(Object().GetComponentInParent<Camera>());
    const auto corner = [&camera](Vec2 viewport) {
        // One unit short of the far plane, so that the backdrop isn't clipped.
        const Vec3 world = camera.ViewportToWorldPoint({viewport, camera.Settings().farClip - 1});
        return camera.Object().InverseTransformPoint(world);
    };
    const Vec3 low = corner({0, 0});
    const Vec3 high = corner({1, 1});
    Object().SetLocalPosition((low + high) / 2.0f);
    Object().SetLocalScale({Vec2(high - low), 1});
}

void MetaRotator::OnFrame() {
    // Wrapping keeps the angles from growing until a float loses precision; glm::mod also brings
    // negative speeds back into 0 to 360.
    _angles = glm::mod(_angles + _speed * Time::DeltaSeconds(), 360.0f);
    Object().SetLocalRotation(EulerRotation(_angles));
}

} // namespace pindra::meta
