/*
 * Maps viewport, world and screen points to canvas positions. One group goes through viewport
 * shares and the size of the canvas, the other through the local space of a rectangle.
 */
#include "utilities/ui/CanvasPositioning.h"

#include "engine/core/Screen.h"

namespace pindra::utilities {
namespace {

Vec2 LocalPointAt(Vec2 screen, const RectTransform& rectangle) {
    // The point takes the rectangle's own depth, so that the difference in z does not enter the
    // conversion.
    return rectangle.Object().InverseTransformPoint({screen, rectangle.Object().Position().z});
}

} // namespace

Vec3 CanvasPositioningExtensions::ViewportToCanvasPosition(const Canvas& canvas, Vec3 viewportPosition) {
    // On a canvas of 800 by 600 the viewport point (1, 0.5) gives (400, 0). The depth is dropped.
    return {(Vec2(viewportPosition) - 0.5f) * canvas.Object().RequireComponent<RectTransform>().Size(), 0};
}

Vec3 CanvasPositioningExtensions::WorldToCanvasPosition(const Canvas& canvas, Vec3 worldPosition,
                                                        const Camera& camera) {
    return ViewportToCanvasPosition(canvas, camera.WorldToViewportPoint(worldPosition));
}

Vec3 CanvasPositioningExtensions::ScreenToCanvasPosition(const Canvas& canvas, Vec2 screenPosition) {
    return ViewportToCanvasPosition(canvas, {screenPosition / Screen::Size(), 0});
}

Vec2 Utils::UIUtils::SwitchToRectTransform(const RectTransform& from, const RectTransform& to) {
    // The local point is the offset from the pivot of `to`, so it is added to where that pivot is
    // anchored now.
    return to.AnchoredPosition() + LocalPointAt(from.Object().Position(), to);
}

Vec2 Utils::UIUtils::WorldToCanvas(Vec3 objectPosition, float offsetY, const Camera& camera,
                                   const RectTransform& canvasRect) {
    // The offset is in world units, being added before the projection.
    return LocalPointAt(camera.WorldToScreenPoint(objectPosition + Vec3(0, offsetY, 0)), canvasRect);
}

} // namespace pindra::utilities
