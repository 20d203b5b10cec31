#pragma once

#include "economy/lives/OutOfLivesPopupContext.h"
#include "engine/assets/Localization.h"
#include "framework/ui/UIButtonDelayedClick.h"
#include "framework/ui/panels/IPanel.h"
#include "monetisation/ads/UIWidgetAdsAvailability.h"

namespace pindra::economy {

// Offers a refill for coins or for an ad, each saying how many lives it gives. It closes as soon as there is a life to
// play with, wherever that came from.
class UIOutOfLivesPopup final : public Component, public IDataConsumer {
public:
    using UIContext = OutOfLivesPopupContext;

    struct Parts {
        Ref<UIButtonDelayedClick> buttonRefillPerCoins;
        Ref<Label> textRefillPerCoins;
        Ref<Label> textLivesPerCoins;
        Ref<UIButtonDelayedClick> buttonRefillPerAds;
        Ref<Label> textLivesPerAds;
        Ref<monetisation::UIWidgetAdsAvailability> adsAvailability;
        LocalizedString localizedOneLife{"out_of_lives.one_life"};
        LocalizedString localizedLives{"out_of_lives.lives"};
    };

    explicit UIOutOfLivesPopup(const Parts& parts) : _parts(parts) {}

    void SetData(const std::any& data) override;

private:
    void OnEnable() override;
    void ShowLives(Label& text, unsigned count) const;

    Parts _parts;
};

} // namespace pindra::economy
