/*
 * Polls for a rewarded video and passes the result to the derived widget, which switches its
 * button, icons and text colour. A separate widget turns the spinner.
 */
#include "monetisation/ads/UIWidgetAdsAvailability.h"

#include "engine/core/Time.h"
#include "monetisation/ads/VideoAdsService.h"

namespace pindra::monetisation {

Task<> UIWidgetAdsAvailability::AsyncUpdate() {
    // The placement may be set after the widget is enabled, so the first check waits for it.
    while (_adsPlacement.empty())
        co_await EndOfFrame();

    const Ref<VideoAdsService> videoAds = ResolveService<VideoAdsService>();
    while (true) {
        // The placement is read afresh on each pass, so a new one takes effect at the next check,
        // within about a second.
        DoSetAvailability(videoAds->IsRewardedAdAvailable(_adsPlacement));
        co_await Delay(CheckDelay);
    }
}

void UIWidgetAdsAvailabilityDefault::DoSetAvailability(bool status) {
    const auto show = [](const Ref<SceneObject>& object, bool isShown) {
        if (object)
            object->SetActive(isShown);
    };
    _parts.targetButton->SetInteractable(status);
    show(_parts.iconAds, status);
    show(_parts.spinner, !status);
    show(_parts.iconActive, status);
    show(_parts.iconInactive, !status);
    if (_parts.textCount)
        _parts.textCount->SetTextColor(status ? _parts.colorTextActive : _parts.colorTextInactive);
}

void UIWidgetSpinner::OnFrame() {
    // Repeated multiplication lets rounding errors build up in the quaternion; normalising keeps
    // it a pure rotation. The minus sign makes the turn clockwise.
    _target->SetLocalRotation(
        glm::normalize(_target->LocalRotation() * RotationZ(-_degreesPerSecond * Time::DeltaSeconds())));
}

} // namespace pindra::monetisation
