#pragma once

// Automatic layout. Anything that may move a rectangle invalidates the layout as a whole. At the end of such a frame
// the enabled controllers each set the rectangles that they are in charge of, again and again until nothing changes.
// A frame in which no rectangle was resized, shown or hidden costs nothing.

#include "engine/ui/RectTransform.h"

namespace pindra::engine {

namespace Layout {

void Invalidate();

// The frame loop calls it. Call it yourself to read a size in the frame in which its content changed.
void Update();

} // namespace Layout

// A subclass that overrides `OnEnable` calls this one's.
class LayoutController : public RectComponent {
public:
    virtual void Arrange() = 0;

protected:
    void OnEnable() override;
};

// Tells the group on the parent how to treat this object.
class LayoutElement final : public Component {
public:
    struct Options {
        // Above 0, the object gives up its own length for this share of what the others leave of a row or column.
        float flexible = 0;

        // The object keeps its own placement, as a background or a badge does.
        bool isIgnored = false;
    };

    explicit LayoutElement(Options options) : _options(options) {}

    float Flexible() const { return _options.flexible; }
    void SetFlexible(float share);
    bool IsIgnored() const { return _options.isIgnored; }

private:
    void OnEnable() override { Layout::Invalidate(); }

    Options _options;
};

// Scales its object down, never up, until it fits into its parent.
class ShrinkToFit final : public LayoutController {
public:
    explicit ShrinkToFit(Insets margins = {}) : _margins(margins) {}

    void Arrange() override;

private:
    Insets _margins;
};

} // namespace pindra::engine
