/*
 * Shows the way to the next mechanic as an icon, a percentage and a bar. The text gives the new
 * share at once, while the bar starts one level back and grows to it after a short delay.
 */
#include "economy/features/UIWidgetProgressFeatureFill.h"

#include "economy/features/ProgressFeaturesService.h"
#include "engine/tween/Tweens.h"
#include "framework/locator/ServiceLocator.h"

namespace pindra::economy {

namespace {

constexpr Seconds FillDelay = 0.4s;
constexpr Seconds FillTime = 0.6s;

// Rounded up, but not an exact share that a float holds a hair too high.
int Percent(float ratio) {
    // 2 of 5 gives 39.9 and shows 40, and 1 of 3 gives about 33.2 and shows 34.
    return static_cast<int>(std::ceil((ratio - 0.001f) * 100));
}

} // namespace

void UIWidgetProgressFeatureFill::UpdateView(int completedLevelNumber) {
    const ProgressFeaturesService& features = ResolveService<ProgressFeaturesService>();
    const std::optional<FeatureState> state = features.TryGetFeatureState(completedLevelNumber);
    _parts.content->SetActive(state.has_value());
    if (!state)
        return;

    const auto ratioOf = [&](int count) { return static_cast<float>(count) / static_cast<float>(state->totalCount); };
    const float ratio = ratioOf(state->currentCount);
    _parts.textFillPercent->SetText(fmt::format("{0}%", Percent(ratio)));
    _parts.icon->SetSprite(features.GetProgressFeatureConfig(state->targetFeatureId)->IconSmall);

    Slider& slider = *_parts.slider;
    // A tween left from an earlier call would keep moving the slider away from its new start.
    Tweens::Kill(slider);
    // At 3 of 5 levels the bar grows from 0.4 to 0.6.
    slider.SetValue(ratioOf(state->currentCount - 1));
    Tweens::To(slider, &Slider::Value, &Slider::SetValue, ratio, FillTime).WithDelay(FillDelay);
}

} // namespace pindra::economy
