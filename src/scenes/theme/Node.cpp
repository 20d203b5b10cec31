#include "scenes/theme/Node.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace pindra::scenes {

namespace {

void StopFittingText(const RectTransform& rectangle) {
    if (LabelFitter* const fitter = rectangle.Object().GetComponent<LabelFitter>())
        fitter->SetEnabled(false);
}

// Keeps the side that lies against the anchor where it is.
void ResizeFromAnchor(RectTransform& rectangle, Vec2 size) {
    const Vec2 anchor = (rectangle.AnchorMin() + rectangle.AnchorMax()) / 2.0f;
    const Vec2 shift = (size - rectangle.Size()) * (rectangle.Pivot() - anchor);
    rectangle.SetSize(size);
    rectangle.SetAnchoredPosition(rectangle.AnchoredPosition() + shift);
}

} // namespace

// What follows its content has to grow away from its anchor. A picture turns and scales about the point that its art
// marks (the foot of a needle), and all else about its middle.
void placing::MoveTo(RectTransform& rectangle, Vec2 anchor, Vec2 ownPoint, Vec2 offset) {
    const Placement placement{anchor, anchor, ownPoint, offset, rectangle.Size()};
    if (rectangle.Object().GetComponent<LayoutController>()) {
        rectangle.Place(placement);
        return;
    }
    const Image* const picture = rectangle.Object().GetComponent<Image>();
    rectangle.Place(placement.WithPivot(picture ? picture->SpritePivot() : Anchor::Centre));
}

void placing::Resize(RectTransform& rectangle, Vec2 size) {
    StopFittingText(rectangle);
    if (rectangle.AnchorMin() != rectangle.AnchorMax())
        rectangle.Place(Placement::Centred(size));
    else
        ResizeFromAnchor(rectangle, size);
}

void placing::SetWidth(RectTransform& rectangle, float width) {
    if (const Label* const label = rectangle.Object().GetComponent<Label>(); label && !label->Style().wraps)
        StopFittingText(rectangle);
    ResizeFromAnchor(rectangle, {width, rectangle.Size().y});
}

void placing::Place(RectTransform& rectangle, const Placement& placement) {
    StopFittingText(rectangle);
    rectangle.Place(placement);
}

void placing::MakeFlexible(RectTransform& rectangle, float share) {
    SetWidth(rectangle, rectangle.Size().x);
    rectangle.Object().AddComponent<LayoutElement>(LayoutElement::Options{.flexible = share});
}

void placing::IgnoreLayout(RectTransform& rectangle) {
    rectangle.Object().AddComponent<LayoutElement>(LayoutElement::Options{.isIgnored = true});
}

} // namespace pindra::scenes
