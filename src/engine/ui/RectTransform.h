#pragma once

// The rectangle of an interface object, in canvas units with y up. Its anchors are fractions of the parent's rectangle.
// Where they coincide, the size is the size delta; where they lie apart, the rectangle stretches with its parent and
// the delta is added. The pivot is the point of the rectangle that sits at the object's position, so moving the object
// and setting the anchored position are the same thing. A change reaches the rectangles beneath at once.

#include "engine/scene/SceneObject.h"

#include <array>

namespace pindra::engine {

// Points of a rectangle as fractions of it, for anchors, pivots and alignments.
namespace Anchor {

inline const Vec2 TopLeft{0, 1};
inline const Vec2 Top{0.5f, 1};
inline const Vec2 TopRight{1, 1};
inline const Vec2 Left{0, 0.5f};
inline const Vec2 Centre{0.5f, 0.5f};
inline const Vec2 Right{1, 0.5f};
inline const Vec2 BottomLeft{0, 0};
inline const Vec2 Bottom{0.5f, 0};
inline const Vec2 BottomRight{1, 0};

} // namespace Anchor

// Distances inwards from the four edges.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
    static constexpr Insets Symmetric(float sides, float ends) { return {sides, ends, sides, ends}; }

    Vec2 Total() const { return {left + right, top + bottom}; }
    Rect Shrink(const Rect& rect) const { return {rect.min + Vec2(left, bottom), rect.max - Vec2(right, top)}; }
};

struct Placement {
    Vec2 anchorMin = Anchor::Centre;
    Vec2 anchorMax = Anchor::Centre;
    Vec2 pivot = Anchor::Centre;
    Vec2 position{0};
    Vec2 sizeDelta{0};

    static Placement Fill(Insets insets = {});
    static Placement Centred(Vec2 size, Vec2 offset = Vec2(0)) { return {.position = offset, .sizeDelta = size}; }

    // The rectangle's `anchor` point on the parent's, moved by `offset`.
    static Placement At(Vec2 anchor, Vec2 size, Vec2 offset = Vec2(0)) {
        return {anchor, anchor, anchor, offset, size};
    }

    // A band across the parent, along one of its edges.
    static Placement TopBand(float height, Insets margins = {});
    static Placement BottomBand(float height, Insets margins = {});

    // The same rectangle, turning and scaling about another point.
    Placement WithPivot(Vec2 newPivot) const;
};

class RectTransform final : public Component {
public:
    // Gives the object a rectangle, or places the one that it has.
    static RectTransform& Add(SceneObject& object, const Placement& placement = Placement::Fill());
    static RectTransform& CreateChild(SceneObject& parent, std::string name,
                                      const Placement& placement = Placement::Fill());

    void Place(const Placement& placement);

    // Changing the anchors or the pivot keeps the anchored position and the size delta.
    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    Vec2 Pivot() const { return _pivot; }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot);

    // The pivot, seen from its place between the anchors.
    Vec2 AnchoredPosition() const { return Vec2(Object().LocalPosition()) - _anchorPoint; }
    void SetAnchoredPosition(Vec2 position);

    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta);

    // Whatever the anchors. It grows about the pivot.
    Vec2 Size() const { return _rect.Size(); }
    void SetSize(Vec2 size);

    // The bottom left corner seen from the lower anchor, and the top right one from the upper.
    Vec2 OffsetMin() const { return AnchoredPosition() - _sizeDelta * _pivot; }
    Vec2 OffsetMax() const { return AnchoredPosition() + _sizeDelta * (1.0f - _pivot); }
    void SetOffsetMin(Vec2 offset) { SetOffsets(offset, OffsetMax()); }
    void SetOffsetMax(Vec2 offset) { SetOffsets(OffsetMin(), offset); }
    void SetOffsets(Vec2 min, Vec2 max);

    // In the object's own space, where the pivot is the origin.
    const Rect& LocalRect() const { return _rect; }

    // Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> WorldCorners() const;

    // The upright box around the corners.
    Rect WorldBounds() const;

    // False while the object is scaled to nothing.
    bool ContainsWorldPoint(Vec3 point) const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;
    void OnSiblingIndexChanged() override;

    Rect ParentRect() const;
    Vec2 AnchorPointIn(const Rect& parent) const;
    void Follow(const Rect& parent);

    Vec2 _anchorMin = Anchor::Centre;
    Vec2 _anchorMax = Anchor::Centre;
    Vec2 _pivot = Anchor::Centre;
    Vec2 _sizeDelta{0};

    Vec2 _anchorPoint{0}; // In the parent's space.
    Rect _rect{Vec2(0), Vec2(0)};
};

// A component that works on its object's rectangle.
class RectComponent : public Component {
public:
    // An object that has none yet gets one that fills its parent.
    RectTransform& Rectangle() const;

private:
    mutable Ref<RectTransform> _rectangle;
};

} // namespace pindra::engine
