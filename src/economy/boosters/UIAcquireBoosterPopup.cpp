/*
 * Fills the purchase popup from a `UIContext` and passes its clicks to `EconomicsApp`, which does
 * the buying and closing. The id kept by `SetData` is read at the moment of a click, so the
 * buttons act on the booster shown last.
 */
#include "economy/boosters/UIAcquireBoosterPopup.h"

#include "economy/app/EconomicsApp.h"
#include "economy/haptics/VibrationPlaceId.h"
#include "framework/ui/IHapticsPlayer.h"

namespace pindra::economy {

void UIAcquireBoosterPopup::SetData(const std::any& data) {
    // The cast gives null unless the data holds exactly a `UIContext`. Other data leaves the popup
    // as it was.
    const auto* const context = std::any_cast<UIContext>(&data);
    if (!context)
        return;

    _cachedBoosterId = context->BoosterId;
    _parts.card.Show(context->IconBig, context->BoosterTitle, context->BoosterDescription, context->CountToAcquire);
    _parts.textCost->SetNumber(context->CostInCoins);
    _parts.buttonAcquirePerAds->Object().SetActive(context->IsEnabledAdsRewardedAcquire);
    if (context->IsEnabledAdsRewardedAcquire)
        _parts.adsAvailability->SetupAdsPlacement(context->AdsPlacementRewardedAcquire);
}

void UIAcquireBoosterPopup::OnEnable() {
    _parts.buttonClose->OnClick.Subscribe(WhileEnabled(), [] {
        PlayHaptic(VibrationPlaceId::ClickedClosePopup);
        ResolveService<EconomicsApp>().AcquireBoosterPopupClose();
    });
    _parts.buttonAcquireBooster->OnClick.Subscribe(
        WhileEnabled(), [this] { ResolveService<EconomicsApp>().AcquireBoosterPerCoins(_cachedBoosterId); });
    _parts.buttonAcquirePerAds->OnClick.Subscribe(WhileEnabled(), [this] {
        // A click handler can't await the video, so the task is let go.
        ResolveService<EconomicsApp>().AsyncAcquireBoosterPerAds(_cachedBoosterId).Forget();
    });
}

} // namespace pindra::economy
