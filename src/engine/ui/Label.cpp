/*
 * Keeps a label's text and style and marks the layout stale when either changes, so that a
 * `LabelFitter` measures again. Painting lays the text out for the rectangle as it then stands.
 */
#include "engine/ui/Label.h"

#include "engine/render/Painter.h"
#include "engine/ui/MeshEffects.h"

#include <fmt/format.h>

namespace pindra::engine {

void Label::SetText(std::string_view text) {
    if (text == _text)
        return;
    _text = text;
    Layout::Invalidate();
}

void Label::SetNumber(long long number) {
    const fmt::format_int digits(number);
    // The view points into `digits`, which outlives the call; `SetText` copies what it keeps.
    SetText({digits.data(), digits.size()});
}

void Label::SetStyle(const TextStyle& style) {
    if (std::exchange(_style, style) != style)
        Layout::Invalidate();
}

void Label::Paint(Painter& painter, Color tint) const {
    const Rect& rect = Rectangle().LocalRect();
    _layout.Set(_text, _style, rect.Size());
    painter.DrawText(_layout, rect.Centre(), tint, [this](Mesh& mesh) { ApplyMeshEffects(Object(), mesh); });
}

void LabelFitter::Arrange() {
    // So that rounding cannot make the label wrap or shrink in the size that was measured for it.
    constexpr float Slack = 1;

    const Label& label = Object().RequireComponent<Label>();
    const Vec2 size = Rectangle().Size();
    // `Fit::Height` leaves the width alone, so the height is measured for that width. Text that
    // measures 80 by 20 then needs 81 by 21 with the slack.
    _measured.Set(label.Text(), label.Style(), {_fit == Fit::Height ? size.x : 0, 0});
    const Vec2 needed = _measured.Size() + Slack;
    Rectangle().SetSize(Fitted(_fit, size, {std::min(needed.x, _maxWidth), needed.y}));
}

} // namespace pindra::engine
