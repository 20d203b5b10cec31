/*
 * Connects the offer buttons, the timer and the popups to the daily and permanent offers of the
 * StoreService. The widgets keep no offer of their own: they ask for the active one whenever they
 * refresh or a button is clicked. Subscriptions are tied to WhileEnabled, so they are made anew
 * each time a widget is enabled.
 */
#include "monetisation/offers/OfferWidgets.h"

#include "economy/app/PanelNames.h"
#include "economy/haptics/VibrationPlaceId.h"
#include "framework/ui/UI.h"
#include "monetisation/store/StoreService.h"

namespace pindra::monetisation {

using namespace economy;

namespace {

OffersMainDaily& Daily() {
    return ResolveService<StoreService>().Offers().OffersMainDaily();
}

OffersMainPermanent& Permanent() {
    return ResolveService<StoreService>().Offers().OffersMainPermanent();
}

// The offer is asked for at the click, as it may have ended since the button was drawn; with none,
// neither the popup nor the haptic follows.
void OpenActiveOffer(OffersMain& kind, std::string_view popupId) {
    if (const std::optional<Offer> offer = kind.ShowActiveOffer()) {
        UI::Instance()->OpenPopup(popupId, *offer);
        PlayHaptic(VibrationPlaceId::ClickedOpenMainOffer);
    }
}

} // namespace

void UIWidgetOfferMainButtons::UpdateView() {
    const bool hasDaily = Daily().TryGetActiveOffer().has_value();
    _parts.contentMainDaily->SetActive(hasDaily);
    // The daily offer takes precedence, so at most one of the two contents is shown, and neither
    // when no offer is active.
    _parts.contentMainPermanent->SetActive(!hasDaily && Permanent().TryGetActiveOffer());
}

void UIWidgetOfferMainButtons::OnEnable() {
    _parts.buttonOpenMainDailyPopup->OnClick.Subscribe(
        WhileEnabled(), [] { OpenActiveOffer(Daily(), PopupName::MainDailyOfferPopup); });
    _parts.buttonOpenMainPermanentPopup->OnClick.Subscribe(
        WhileEnabled(), [] { OpenActiveOffer(Permanent(), PopupName::MainPermanentOfferPopup); });

    Daily().EventActiveOfferUpdated.Subscribe(WhileEnabled(), [this] { UpdateView(); });
    Permanent().EventActiveOfferUpdated.Subscribe(WhileEnabled(), [this] { UpdateView(); });
    UI::Instance()->OnPopupClosed.Subscribe(WhileEnabled(), [this](const std::string& popupId) {
        if (popupId == PopupName::MainDailyOfferPopup || popupId == PopupName::MainPermanentOfferPopup)
            UpdateView();
    });
    // Sets the first state, since changes made while the widget was disabled did not reach it.
    UpdateView();
}

Ref<IExpireTimeProvider> UIWidgetOfferExpireTimer::GetExpireTimeProvider() {
    return Daily();
}

void UIWidgetClosePopupOnOfferExpireTime::OnEnable() {
    Daily().EventExpireTimerCompleted.Subscribe(
        WhileEnabled(), [this] { UI::Instance()->ClosePopup(Object().RequireComponent<UIPopup>().Id()); });
}

} // namespace pindra::monetisation
