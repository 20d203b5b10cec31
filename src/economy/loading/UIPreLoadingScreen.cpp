/*
 * Sets the boot bar when it is enabled, either at a fixed end or through a coroutine that fills it
 * in two legs, with a wait before each.
 */
#include "economy/loading/UIPreLoadingScreen.h"

#include "engine/tween/Tweens.h"
#include "sdk/wrapper/VosselWrapper.h"

namespace pindra::economy {

void UIPreLoadingScreen::OnEnable() {
    switch (_parts.behaviourTypeOnEnable) {
    case BehaviourTypeOnEnable::StaticEmpty:
        _parts.slider->SetValue(0);
        break;
    case BehaviourTypeOnEnable::StaticFull:
        _parts.slider->SetValue(1);
        break;
    case BehaviourTypeOnEnable::Loading:
        AsyncLoading().Forget();
        break;
    }
}

Task<> UIPreLoadingScreen::AsyncLoading() {
    constexpr Seconds FirstLegTime = 1.2s;

    _parts.slider->SetValue(0);
    co_await EndOfFrame();
    // The bar stays at 0 until consent is given.
    co_await WaitUntil(sdk::VosselWrapper::IsAllGdprAccepted);

    FillTo(0.7f, FirstLegTime).WithEase(Ease::InSine);
    // The delay lasts as long as the tween, so the first leg has its full time before the second
    // one drives the same slider.
    co_await Delay(FirstLegTime);
    do
        co_await EndOfFrame();
    while (!sdk::VosselWrapper::IsInitialized());

    FillTo(1, 1s).WithEase(Ease::Linear);
}

Tween UIPreLoadingScreen::FillTo(float value, Seconds duration) const {
    return Tweens::To(*_parts.slider, &Slider::Value, &Slider::SetValue, value, duration);
}

} // namespace pindra::economy
