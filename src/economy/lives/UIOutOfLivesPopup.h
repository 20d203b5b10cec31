#pragma once

#include "economy/lives/OutOfLivesPopupContext.h"
#include "framework/ui/UIButtonDelayedClick.h"
#include "framework/ui/panels/IPanel.h"
#include "monetisation/ads/UIWidgetAdsAvailability.h"

namespace pindra::economy {

// Offers a refill for coins or for an ad. It closes as soon as there is a life to play with, wherever that came from.
class UIOutOfLivesPopup final : public Component, public IDataConsumer {
public:
    using UIContext = OutOfLivesPopupContext;

    struct Parts {
        Ref<UIButtonDelayedClick> buttonRefillPerCoins;
        Ref<Label> textRefillPerCoins;
        Ref<UIButtonDelayedClick> buttonRefillPerAds;
        Ref<monetisation::UIWidgetAdsAvailability> adsAvailability;
    };

    explicit UIOutOfLivesPopup(const Parts& parts) : _parts(parts) {}

    void SetData(const std::any& data) override;

private:
    void OnEnable() override;

    Parts _parts;
};

} // namespace pindra::economy
