/*
 * Keeps a rectangle in step with its parent's. Anchors, pivot and size delta are the input;
 * `_rect`, in the object's own space with the pivot at the origin, and `_anchorPoint`, in the
 * parent's, are derived from them by `Follow`. Changes to the input end in `Follow`, which passes
 * a new rectangle on to the children and marks the layout stale. The position itself lives in the
 * scene object, as the anchor point plus the anchored position.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/Layout.h"

namespace pindra::engine {

Placement Placement::Fill(Insets insets) {
    // Unequal insets move the centre. With 10 on the left and 30 on the right in a parent 200
    // wide, the width is 160 and the centre moves by -10, which gives 10 to 170.
    const Vec2 shift = Vec2(insets.left - insets.right, insets.bottom - insets.top) / 2.0f;
    return {Anchor::BottomLeft, Anchor::TopRight, Anchor::Centre, shift, -insets.Total()};
}

Placement Placement::TopBand(float height, Insets margins) {
    // Hangs from the top edge by its pivot. As the height is given, the bottom margin plays no
    // part.
    const Vec2 position((margins.left - margins.right) / 2, -margins.top);
    return {Anchor::TopLeft, Anchor::TopRight, Anchor::Top, position, {-margins.Total().x, height}};
}

Placement Placement::BottomBand(float height, Insets margins) {
    const Vec2 position((margins.left - margins.right) / 2, margins.bottom);
    return {Anchor::BottomLeft, Anchor::BottomRight, Anchor::Bottom, position, {-margins.Total().x, height}};
}

Placement Placement::WithPivot(Vec2 newPivot) const {
    // Keeps the rectangle where it is. The anchor point moves with the pivot too, which accounts
    // for the stretched part of the size, so just the delta is left to make up: from pivot 0.5 to
    // 0 with a delta of 100, the position changes by -50.
    return {anchorMin, anchorMax, newPivot, position + sizeDelta * (newPivot - pivot), sizeDelta};
}

RectTransform& RectTransform::Add(SceneObject& object, const Placement& placement) {
    RectTransform* rectangle = object.GetComponent<RectTransform>();
    if (!rectangle)
        rectangle = &object.AddComponent<RectTransform>();
    // A rectangle that the object already has is placed anew.
    rectangle->Place(placement);
    return *rectangle;
}

RectTransform& RectTransform::CreateChild(SceneObject& parent, std::string name, const Placement& placement) {
    return Add(parent.CreateChild(std::move(name)), placement);
}

void RectTransform::Place(const Placement& placement) {
    _anchorMin = placement.anchorMin;
    _anchorMax = placement.anchorMax;
    _pivot = placement.pivot;
    // Comes before the position, since it brings `_anchorPoint` up to date for the new anchors and
    // pivot.
    SetSizeDelta(placement.sizeDelta);
    SetAnchoredPosition(placement.position);
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    _anchorMin = min;
    _anchorMax = max;
    Follow(ParentRect());
}

// The anchored position keeps its value, so the rectangle itself shifts, unlike with
// `Placement::WithPivot`.
void RectTransform::SetPivot(Vec2 pivot) {
    _pivot = pivot;
    Follow(ParentRect());
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    Object().SetLocalPosition(Vec3(_anchorPoint + position, Object().LocalPosition().z));
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
    _sizeDelta = sizeDelta;
    Follow(ParentRect());
}

void RectTransform::SetSize(Vec2 size) {
    // Rounding must not keep a layout from coming to rest.
    constexpr float Tolerance = 0.01f;
    // Solves the size formula in `Follow` for the delta: 300 in a parent 400 wide, with anchors at
    // 0 and 1, gives -100.
    if (glm::distance(size, Size()) > Tolerance)
        SetSizeDelta(size - ParentRect().Size() * (_anchorMax - _anchorMin));
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    SetSizeDelta(max - min);
    // Needs the new size delta. From -20 to 80 with a pivot of 0.5, the delta is 100 and the
    // position 30.
    SetAnchoredPosition(min + _sizeDelta * _pivot);
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    const auto corner = [this](float x, float y) { return Object().TransformPoint({x, y, 0}); };
    // Bottom left, top left, top right, bottom right.
    return {corner(_rect.min.x, _rect.min.y), corner(_rect.min.x, _rect.max.y), corner(_rect.max.x, _rect.max.y),
            corner(_rect.max.x, _rect.min.y)};
}

Rect RectTransform::WorldBounds() const {
    const auto corners = WorldCorners();
    // Starts from a corner and not from zero, which would pull the origin into the bounds.
    Rect bounds{corners[0], corners[0]};
    for (const Vec2 corner : corners)
        bounds = {glm::min(bounds.min, corner), glm::max(bounds.max, corner)};
    return bounds;
}

bool RectTransform::ContainsWorldPoint(Vec3 point) const {
    return WorldBounds().Contains(point) && _rect.Contains(Object().InverseTransformPoint(point));
}

void RectTransform::OnEnable() {
    Follow(ParentRect());
    Layout::Invalidate();
}

void RectTransform::OnDisable() {
    Layout::Invalidate();
}

// Whoever moved the object has decided where it stands, so only its size follows the new parent.
void RectTransform::OnParentChanged() {
    const Rect parent = ParentRect();
    // Set ahead of `Follow`, which then finds the anchor point unchanged and leaves the object's
    // position alone.
    _anchorPoint = AnchorPointIn(parent);
    Follow(parent);
    Layout::Invalidate();
}

void RectTransform::OnSiblingIndexChanged() {
    Layout::Invalidate();
}

Rect RectTransform::ParentRect() const {
    const SceneObject* const parent = Object().Parent();
    const RectTransform* const rectangle = parent ? parent->GetComponent<RectTransform>() : nullptr;
    // Without a rectangle on the direct parent, the anchors all fall on its origin and the size is
    // the delta alone.
    return rectangle ? rectangle->_rect : Rect{Vec2(0), Vec2(0)};
}

Vec2 RectTransform::AnchorPointIn(const Rect& parent) const {
    // A parent from -200 to 200 with anchors at 0 and 1 and a pivot of 0.25 gives -100.
    return parent.min + parent.Size() * glm::mix(_anchorMin, _anchorMax, _pivot);
}

void RectTransform::Follow(const Rect& parent) {
    if (const Vec2 anchorPoint = AnchorPointIn(parent); anchorPoint != _anchorPoint) {
        // Read before `_anchorPoint` changes, because the anchored position is relative to it.
        const Vec2 position = AnchoredPosition();
        _anchorPoint = anchorPoint;
        SetAnchoredPosition(position);
    }

    const Vec2 size = parent.Size() * (_anchorMax - _anchorMin) + _sizeDelta;
    // A width of 200 with a pivot of 0.25 runs from -50 to 150.
    const Rect rect{-size * _pivot, size * (1.0f - _pivot)};
    // Children depend on this rectangle alone, so the descent stops where it stays the same.
    if (std::exchange(_rect, rect) == rect)
        return;

    Layout::Invalidate();
    for (int i = 0; i < Object().ChildCount(); ++i) {
        if (RectTransform* const child = Object().Child(i).GetComponent<RectTransform>())
            child->Follow(_rect);
    }
}

RectTransform& RectComponent::Rectangle() const {
    // Looked up on first use and then kept. An object without a rectangle is given one, so even
    // this const call can add a component.
    if (!_rectangle)
        _rectangle = Object().GetComponent<RectTransform>();
    if (!_rectangle)
        _rectangle = RectTransform::Add(Object());
    return *_rectangle;
}

} // namespace pindra::engine
