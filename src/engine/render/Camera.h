#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

#include <optional>
#include <span>

namespace pindra::engine {

struct Ray {
    Vec3 origin;
    Vec3 direction; // Of length 1.

    Vec3 At(float distance) const { return origin + direction * distance; }
};

enum class Projection { Orthographic, Perspective };

struct CameraSettings {
    Projection projection = Projection::Orthographic;
    float orthographicSize = 5; // Half the height of the view, in world units.
    float fieldOfView = 60;     // Vertical.
    float nearClip = 0.3f;
    float farClip = 1000;
    int depth = 0; // Cameras draw in ascending order of it.
    LayerMask cullingMask = Layers::All;
    std::optional<Color> clearColor; // Without one it draws over the cameras before it.
    bool isMain = false;
    // What it draws is a backdrop for what comes after it, such as a board under its buttons (see `DrawList`).
    bool isBackdrop = false;
};

// Fills the screen with what lies along its object's z axis; the object's scale does not count. A screen point is in
// pixels from the bottom left, a viewport point from 0 to 1, and the z of both is the distance in front of the camera.
class Camera final : public Component {
public:
    explicit Camera(const CameraSettings& settings = {}) : _settings(settings) {}

    // The first enabled camera that `isMain`, or null.
    static Camera* Main();

    // In the order in which they were enabled. Valid until the next one is enabled or disabled.
    static std::span<Camera* const> Enabled();

    CameraSettings& Settings() { return _settings; }
    const CameraSettings& Settings() const { return _settings; }

    // Width over height.
    float Aspect() const;
    Vec3 Forward() const;

    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;

    // It starts on the near clip plane.
    Ray ScreenPointToRay(Vec2 screen) const;

    Mat4 WorldToClip() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    Vec2 HalfViewAt(float distance) const;

    CameraSettings _settings;
};

} // namespace pindra::engine
