/*
 * Converts points between the world, the viewport and the screen, and builds the matrix that draws
 * the same view. All of it rests on HalfViewAt, the half width and height seen at a distance, so
 * changing that changes picking and drawing together. Screen points go through viewport points in
 * both directions. Enabled cameras are kept in a list, in which Main looks for the first that is
 * marked.
 */
#include "engine/render/Camera.h"

#include "engine/core/RunLocal.h"
#include "engine/core/Screen.h"
#include "engine/scene/SceneObject.h"

#include <glm/gtc/matrix_transform.hpp>

#include <vector>

namespace pindra::engine {
namespace {

RunLocal<std::vector<Camera*>> enabledCameras;

} // namespace

Camera* Camera::Main() {
    const auto found = std::ranges::find_if(*enabledCameras, [](const Camera* each) { return each->_settings.isMain; });
    return found == enabledCameras->end() ? nullptr : *found;
}

std::span<Camera* const> Camera::Enabled() {
    return *enabledCameras;
}

void Camera::OnEnable() {
    enabledCameras->push_back(this);
}

void Camera::OnDisable() {
    std::erase(*enabledCameras, this);
}

float Camera::Aspect() const {
    return Screen::Size().x / Screen::Size().y;
}

Vec3 Camera::Forward() const {
    return Object().Rotation() * Vec3(0, 0, 1);
}

Vec2 Camera::HalfViewAt(float distance) const {
    // An orthographic view is equally large at every distance. In perspective, 60 degrees at
    // distance 10 give 10 * tan(30°), about 5.77.
    const float halfHeight = _settings.projection == Projection::Orthographic
                                 ? _settings.orthographicSize
                                 : distance * std::tan(glm::radians(_settings.fieldOfView / 2));
    return {halfHeight * Aspect(), halfHeight};
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec3 seen = glm::inverse(Object().Rotation()) * (world - Object().Position());
    const Vec2 half = HalfViewAt(seen.z);
    // In the camera's own plane a perspective view has no size, and the middle stands in for a
    // division by zero. Behind the camera the half view is negative, so x and y come out mirrored;
    // callers can tell by z below 0.
    return {half.y == 0 ? Vec2(0.5f) : Vec2(seen) / half / 2.0f + 0.5f, seen.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    // Undoes WorldToViewportPoint: 0 to 1 becomes -1 to 1, then grows by the half view at that
    // distance.
    const Vec3 seen((Vec2(viewport) * 2.0f - 1.0f) * HalfViewAt(viewport.z), viewport.z);
    return Object().Position() + Object().Rotation() * seen;
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    return WorldToViewportPoint(world) * Vec3(Screen::Size(), 1);
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    return ViewportToWorldPoint(screen / Vec3(Screen::Size(), 1));
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    // Two points under the same pixel, on the near and far planes, give the direction in either
    // projection, so the planes must not coincide.
    const Vec3 origin = ScreenToWorldPoint({screen, _settings.nearClip});
    return {origin, glm::normalize(ScreenToWorldPoint({screen, _settings.farClip}) - origin)};
}

Mat4 Camera::WorldToClip() const {
    const float nearClip = _settings.nearClip;
    // The frustum is described by its extent on the near plane, so the half view is taken there.
    const Vec2 half = HalfViewAt(nearClip);
    const Mat4 projection = _settings.projection == Projection::Orthographic
                                ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, _settings.farClip)
                                : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearClip, _settings.farClip);
    // The inverse of the camera's placement: the translation acts on a point first, then the
    // rotation. The object's scale is left out, as it is in the point conversions.
    return projection * glm::translate(glm::mat4_cast(glm::inverse(Object().Rotation())), -Object().Position());
}

} // namespace pindra::engine
