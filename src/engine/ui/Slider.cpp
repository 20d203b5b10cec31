#include "engine/ui/Slider.h"

#include "engine/ui/Canvas.h"

namespace pindra::engine {

void Slider::SetValue(float value) {
    value = std::max(_options.min, std::min(_options.hasWholeNumbers ? std::round(value) : value, _options.max));
    if (std::exchange(_value, value) == value)
        return;
    ShowValue();
    ValueChanged.Raise(value);
}

void Slider::SetRange(float min, float max) {
    _options.min = min;
    _options.max = max;
    SetValue(_value);
    ShowValue();
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!AcceptsInput())
        return;
    const Rect& track = Rectangle().LocalRect();
    const float x = ScreenToLocal(Object(), event.position).x;
    SetValue(Lerp(_options.min, _options.max, InverseLerp(track.min.x, track.max.x, x)));
}

void Slider::ShowValue() {
    const float share = NormalizedValue();
    if (RectTransform* const fill = _options.fill.Get()) {
        fill->SetAnchors(Anchor::BottomLeft, {share, 1});
        fill->Object().SetActive(share > 0);
    }
    if (RectTransform* const handle = _options.handle.Get())
        handle->SetAnchors({share, handle->AnchorMin().y}, {share, handle->AnchorMax().y});
}

} // namespace pindra::engine
