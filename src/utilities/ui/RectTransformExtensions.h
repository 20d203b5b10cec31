#pragma once

#include "engine/ui/RectTransform.h"

namespace pindra::utilities::RectTransformExtensions {

void ResetToDefaultScale(RectTransform& rt);
void SetPivotAndAnchors(RectTransform& rt, Vec2 position);

Vec2 GetSize(const RectTransform& rt);
float GetWidth(const RectTransform& rt);
float GetHeight(const RectTransform& rt);

// About the pivot, whatever the anchors.
void SetSize(RectTransform& rt, Vec2 newSize);
void SetWidth(RectTransform& rt, float newSize);
void SetHeight(RectTransform& rt, float newSize);

// These put one point of the rectangle at a place in the parent's space. Scale and rotation do not count.
void SetPositionOfPivot(RectTransform& rt, Vec2 newPos);
void SetLeftBottomPosition(RectTransform& rt, Vec2 newPos);
void SetLeftTopPosition(RectTransform& rt, Vec2 newPos);
void SetRightBottomPosition(RectTransform& rt, Vec2 newPos);
void SetRightTopPosition(RectTransform& rt, Vec2 newPos);

void SetAnchoredPositionX(RectTransform& rt, float positionX);
void SetAnchoredPositionY(RectTransform& rt, float positionY);

// Both pair world positions with local sizes, so they are exact only at a world scale of 1. Touching does not count.
// The second tests a box of 1 by 1 at the pivot of `rt`.
bool CheckOverlap(const RectTransform& rt, const RectTransform& target);
bool CheckCenterOverlap(const RectTransform& rt, const RectTransform& target);

// Scaled about its bottom left corner.
Rect GetWorldRect(const RectTransform& rt, Vec2 scale);

} // namespace pindra::utilities::RectTransformExtensions
