#pragma once

#include "framework/ui/UIButtonDelayedClick.h"
#include "framework/ui/widgets/UIWidgetExpireTimer.h"

namespace pindra::monetisation {

// The main screen's way back to the daily offer or, while none runs, to the permanent one.
class UIWidgetOfferMainButtons final : public Component {
public:
    struct Parts {
        Ref<SceneObject> contentMainDaily;
        Ref<UIButtonDelayedClick> buttonOpenMainDailyPopup;
        Ref<SceneObject> contentMainPermanent;
        Ref<UIButtonDelayedClick> buttonOpenMainPermanentPopup;
    };

    explicit UIWidgetOfferMainButtons(const Parts& parts) : _parts(parts) {}

    void UpdateView();

private:
    void OnEnable() override;

    Parts _parts;
};

// The time that the daily offer has left.
class UIWidgetOfferExpireTimer final : public UIWidgetExpireTimer {
public:
    using UIWidgetExpireTimer::UIWidgetExpireTimer;

private:
    Ref<IExpireTimeProvider> GetExpireTimeProvider() override;
};

// Closes the popup beside it when the daily offer runs out.
class UIWidgetClosePopupOnOfferExpireTime final : public Component {
private:
    void OnEnable() override;
};

} // namespace pindra::monetisation
