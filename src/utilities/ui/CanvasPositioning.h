#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "utilities/scene/CameraUtils.h"

namespace pindra::utilities {

// A canvas position is in canvas units from the canvas's centre.
namespace CanvasPositioningExtensions {

Vec3 ViewportToCanvasPosition(const Canvas& canvas, Vec3 viewportPosition);
Vec3 WorldToCanvasPosition(const Canvas& canvas, Vec3 worldPosition, const Camera& camera);
Vec3 ScreenToCanvasPosition(const Canvas& canvas, Vec2 screenPosition);

using Utils::CameraUtils::GetWorldPositionFromUIPerspective;
using Utils::CameraUtils::GetWorldUIPosition;

} // namespace CanvasPositioningExtensions

// For canvases without a camera, where world positions are screen pixels.
namespace Utils::UIUtils {

// The anchored position at which the pivot of `to` lies over that of `from`.
Vec2 SwitchToRectTransform(const RectTransform& from, const RectTransform& to);

// The point of `canvasRect` that covers a place `offsetY` above the object.
Vec2 WorldToCanvas(Vec3 objectPosition, float offsetY, const Camera& camera, const RectTransform& canvasRect);

} // namespace Utils::UIUtils
} // namespace pindra::utilities
