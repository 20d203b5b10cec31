#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace pindra::utilities::Utils::CameraUtils {

// Where in `parent`, which `uiCamera` shows, something must lie to cover a point that `worldCamera` shows.
Vec2 GetWorldUIPosition(Vec3 worldPosition, const SceneObject& parent, const Camera& uiCamera,
                        const Camera& worldCamera);

Vec3 GetWorldPositionFromUI(Vec3 screenPosition, const Camera& worldCamera, Vec3 canvasRectLocalScale);

// Where the line of sight meets the plane z = 0, be it behind the camera. One that runs along it gives its own start.
Vec3 GetWorldPositionFromUIPerspective(Vec2 screenPosition, const Camera& worldCamera);

// In front of the camera, and not on an edge.
bool IsOnScreen(Vec3 position, const Camera& camera);
bool IsOnScreen(Vec3 screenPos, float xMin, float xMax, float yMin, float yMax);

} // namespace pindra::utilities::Utils::CameraUtils
