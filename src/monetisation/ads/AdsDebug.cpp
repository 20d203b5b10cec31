/*
 * Adds a debug button that flips the skip-ads flag shared with VideoAdsService. The button's
 * caption is rewritten after each click and each enabling, since other code can set the flag too.
 */
#include "monetisation/ads/AdsDebug.h"

#include "monetisation/ads/VideoAdsService.h"

namespace pindra::monetisation {

void AdsDebug::Build(DebugSheet sheet) {
    _textSkipAds = CaptionOf(sheet.AddButton("SkipAds", {}, [this] { OnClickedSkipAds(); }));
}

void AdsDebug::OnClickedSkipAds() {
    *VideoAdsSettings::IsSkipAds = !*VideoAdsSettings::IsSkipAds;
    SetSkipAdsText();
}

void AdsDebug::SetSkipAdsText() const {
    _textSkipAds->SetText(*VideoAdsSettings::IsSkipAds ? "ForceRewarded: On" : "ForceRewarded: Off");
}

} // namespace pindra::monetisation
