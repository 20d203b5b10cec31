#pragma once

#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

namespace pindra::engine {

// Nothing beneath this object is drawn or hit outside of its rectangle, which must stay upright.
class ClipRect final : public RectComponent {};

// Moves its content with the finger, lets it coast, and springs it back from beyond its ends. The content's parent is
// the viewport: give that a `ClipRect`, and a raycast target so that the gaps between items can be dragged too.
// Content that fits rests at the top left.
class ScrollView final : public RectComponent, public IDragHandler {
public:
    struct Options {
        Ref<RectTransform> content;
        bool isHorizontal = false;
        bool isVertical = true;
    };

    explicit ScrollView(const Options& options) : _options(options) {}

    RectTransform& Content() const { return *_options.content; }
    RectTransform& Viewport() const { return Content().Object().Parent()->RequireComponent<RectTransform>(); }
    bool IsHorizontal() const { return _options.isHorizontal; }
    bool IsVertical() const { return _options.isVertical; }

    // (0, 0) shows the content's bottom left and (1, 1) its top right. Setting it stops the coasting.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);

    // At once, and no further than it takes.
    void ScrollIntoView(const RectTransform& item);

    // Moves the content by canvas units, as far as it can go.
    void ScrollBy(Vec2 shift);

    void StopMovement() { _velocity = Vec2(0); }

private:
    void OnDisable() override;
    void OnLateFrame() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { _isDragging = false; }

    // The content's position in the viewport, and where it may rest. An axis that does not scroll is pinned.
    Vec2 Position() const { return Content().Object().LocalPosition(); }
    void MoveTo(Vec2 position);
    Rect Range() const;

    Options _options;
    Vec2 _velocity{0}; // Canvas units a second.
    Vec2 _grabOffset{0};
    Vec2 _lastPosition{0};
    bool _isDragging = false;
};

} // namespace pindra::engine
