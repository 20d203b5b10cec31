/*
 * Converts points between the world, the screen and the UI, and tests whether they are in view.
 * The conversions go through the screen, which is what two cameras have in common.
 */
#include "utilities/scene/CameraUtils.h"

#include <limits>

namespace pindra::utilities::Utils::CameraUtils {

Vec2 GetWorldUIPosition(Vec3 worldPosition, const SceneObject& parent, const Camera& uiCamera,
                        const Camera& worldCamera) {
    return parent.InverseTransformPoint(uiCamera.ScreenToWorldPoint(worldCamera.WorldToScreenPoint(worldPosition)));
}

Vec3 GetWorldPositionFromUI(Vec3 screenPosition, const Camera& worldCamera, Vec3 canvasRectLocalScale) {
    return worldCamera.ScreenToWorldPoint(screenPosition) * canvasRectLocalScale;
}

Vec3 GetWorldPositionFromUIPerspective(Vec2 screenPosition, const Camera& worldCamera) {
    const Ray ray = worldCamera.ScreenPointToRay(screenPosition);
    const bool isParallel = std::abs(ray.direction.z) < 8 * std::numeric_limits<float>::denorm_min();
    // Solves origin.z + t * direction.z = 0. From z = -10 with a direction of 0.5 in z, t is 20; a
    // negative t lies behind the start.
    return isParallel ? ray.origin : ray.At(-ray.origin.z / ray.direction.z);
}

bool IsOnScreen(Vec3 position, const Camera& camera) {
    // Viewport coordinates run from 0 to 1 across the picture.
    return IsOnScreen(camera.WorldToViewportPoint(position), 0, 1, 0, 1);
}

bool IsOnScreen(Vec3 screenPos, float xMin, float xMax, float yMin, float yMax) {
    // A point behind the camera can also project to within the limits, so the depth has to be
    // tested as well.
    return screenPos.x > xMin && screenPos.x < xMax && screenPos.y > yMin && screenPos.y < yMax && screenPos.z > 0;
}

} // namespace pindra::utilities::Utils::CameraUtils
