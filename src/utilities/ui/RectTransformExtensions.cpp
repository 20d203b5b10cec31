/*
 * Reads and changes the size, place and anchors of a rectangle, and tests rectangles for overlap.
 * The setters for corners share one helper that works from the pivot, and both overlap tests share
 * another that works from bottom left corners. Changing one coordinate means reading the current
 * pair and writing it back with the other value kept.
 */
#include "utilities/ui/RectTransformExtensions.h"

namespace pindra::utilities::RectTransformExtensions {
namespace {

// `point` is a share of the size, as the pivot is. With a pivot of (0.5, 0.5), a size of 100 by 40
// and the point (0, 0), a `newPos` of (10, 10) puts the pivot at (60, 30). Depth is kept.
void SetPositionOf(Vec2 point, RectTransform& rt, Vec2 newPos) {
    rt.Object().SetLocalPosition({newPos + (rt.Pivot() - point) * rt.Size(), rt.Object().LocalPosition().z});
}

bool Overlaps(Vec2 corner, Vec2 size, const RectTransform& target) {
    const Vec2 targetCorner = target.WorldCorners()[0];
    // Both axes must overlap, and the strict comparisons leave out rectangles that share just an
    // edge.
    return glm::all(glm::lessThan(targetCorner, corner + size)) &&
           glm::all(glm::greaterThan(targetCorner + target.Size(), corner));
}

} // namespace

void ResetToDefaultScale(RectTransform& rt) {
    rt.Object().SetLocalScale(1);
}

void SetPivotAndAnchors(RectTransform& rt, Vec2 position) {
    rt.SetPivot(position);
    // Both anchors meet in one point, the same share of the parent as the pivot is of the
    // rectangle.
    rt.SetAnchors(position, position);
}

Vec2 GetSize(const RectTransform& rt) {
    return rt.Size();
}

float GetWidth(const RectTransform& rt) {
    return rt.Size().x;
}

float GetHeight(const RectTransform& rt) {
    return rt.Size().y;
}

void SetSize(RectTransform& rt, Vec2 newSize) {
    rt.SetSize(newSize);
}

void SetWidth(RectTransform& rt, float newSize) {
    rt.SetSize({newSize, GetHeight(rt)});
}

void SetHeight(RectTransform& rt, float newSize) {
    rt.SetSize({GetWidth(rt), newSize});
}

void SetPositionOfPivot(RectTransform& rt, Vec2 newPos) {
    // With the pivot itself as the point the offset is zero, so `newPos` becomes the local
    // position.
    SetPositionOf(rt.Pivot(), rt, newPos);
}

void SetLeftBottomPosition(RectTransform& rt, Vec2 newPos) {
    SetPositionOf(Anchor::BottomLeft, rt, newPos);
}

void SetLeftTopPosition(RectTransform& rt, Vec2 newPos) {
    SetPositionOf(Anchor::TopLeft, rt, newPos);
}

void SetRightBottomPosition(RectTransform& rt, Vec2 newPos) {
    SetPositionOf(Anchor::BottomRight, rt, newPos);
}

void SetRightTopPosition(RectTransform& rt, Vec2 newPos) {
    SetPositionOf(Anchor::TopRight, rt, newPos);
}

void SetAnchoredPositionX(RectTransform& rt, float positionX) {
    rt.SetAnchoredPosition({positionX, rt.AnchoredPosition().y});
}

void SetAnchoredPositionY(RectTransform& rt, float positionY) {
    rt.SetAnchoredPosition({rt.AnchoredPosition().x, positionY});
}

bool CheckOverlap(const RectTransform& rt, const RectTransform& target) {
    return Overlaps(rt.WorldCorners()[0], rt.Size(), target);
}

bool CheckCenterOverlap(const RectTransform& rt, const RectTransform& target) {
    // The pivot is the lower left corner of the box, not its middle.
    return Overlaps(rt.Object().Position(), Vec2(1), target);
}

Rect GetWorldRect(const RectTransform& rt, Vec2 scale) {
    const auto corners = rt.WorldCorners();
    // Corner 2 lies opposite corner 0, so their difference is the diagonal. The corner stays put
    // while the diagonal is scaled.
    return {corners[0], Vec2(corners[0]) + scale * Vec2(corners[2] - corners[0])};
}

} // namespace pindra::utilities::RectTransformExtensions
