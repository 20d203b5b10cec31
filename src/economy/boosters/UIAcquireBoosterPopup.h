/*
 * Declares the popup that offers one booster, the data it is opened with and the widgets it is
 * built from. The caller copies all it shows into `UIContext`, so the popup itself reads no
 * config.
 */
#pragma once

#include "economy/boosters/BoosterCard.h"
#include "framework/ui/UIButtonDelayedClick.h"
#include "framework/ui/panels/IPanel.h"
#include "monetisation/ads/UIWidgetAdsAvailability.h"

namespace pindra::economy {

// Sells a booster for coins or for a video.
class UIAcquireBoosterPopup final : public Component, public IDataConsumer {
public:
    struct UIContext {
        std::string BoosterId;
        int CostInCoins = 0;
        Sprite IconBig;
        std::string BoosterTitle;
        std::string BoosterDescription;
        unsigned CountToAcquire = 0;
        bool IsEnabledAdsRewardedAcquire = false;
        // Used only when `IsEnabledAdsRewardedAcquire` is set.
        std::string AdsPlacementRewardedAcquire;
    };

    struct Parts {
        BoosterCard card;
        Ref<UIButtonDelayedClick> buttonClose;
        Ref<UIButtonDelayedClick> buttonAcquireBooster;
        Ref<Label> textCost;
        Ref<UIButtonDelayedClick> buttonAcquirePerAds;
        Ref<monetisation::UIWidgetAdsAvailability> adsAvailability;
    };

    explicit UIAcquireBoosterPopup(const Parts& parts) : _parts(parts) {}

    void SetData(const std::any& data) override;

private:
    void OnEnable() override;

    Parts _parts;
    // Empty until `SetData` gets its first `UIContext`; both purchase buttons pass it on.
    std::string _cachedBoosterId;
};

} // namespace pindra::economy
