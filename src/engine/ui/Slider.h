#pragma once

#include "engine/ui/Button.h"

namespace pindra::engine {

// A value shown from left to right. Without a raycast target it is a progress bar.
class Slider final : public Control, public IPointerDownHandler, public IDragHandler {
public:
    struct Options {
        Ref<RectTransform> fill;   // Spans the value's share of its parent's width, and is hidden at the minimum.
        Ref<RectTransform> handle; // Rides along its parent's width.
        float min = 0;
        float max = 1;
        bool hasWholeNumbers = false;
    };

    explicit Slider(const Options& options) : _options(options), _value(options.min) {}

    Event<float> ValueChanged;

    float Value() const { return _value; }
    float NormalizedValue() const { return InverseLerp(_options.min, _options.max, _value); }
    void SetValue(float value); // Clamped.
    void SetRange(float min, float max);

private:
    void OnCreate() override { ShowValue(); }
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;
    void ShowValue();

    Options _options;
    float _value;
};

} // namespace pindra::engine
