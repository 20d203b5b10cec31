/*
 * Offers lives for coins or for an ad, and closes itself as soon as the player can play again. The
 * buttons only start a refill through the app; the closing hangs on the events of the lives
 * service and its timer. So a life from the refill timer closes the popup as well, and that close
 * is what ends the wait in AsyncCheckLives.
 */
#include "economy/lives/UIOutOfLivesPopup.h"

#include "economy/app/EconomicsApp.h"
#include "economy/app/PanelNames.h"
#include "economy/lives/LivesService.h"
#include "framework/ui/UI.h"

namespace pindra::economy {

namespace {

void CloseIf(bool canPlay) {
    if (canPlay)
        UI::Instance()->ClosePopup(PopupName::OutOfLivesPopup);
}

} // namespace

void UIOutOfLivesPopup::SetData(const std::any& data) {
    const auto* context = std::any_cast<UIContext>(&data);
    if (!context)
        return;

    _parts.textRefillPerCoins->SetNumber(context->RefillCostInCoins);
    ShowLives(*_parts.textLivesPerCoins, context->RefillLivesPerCoins);
    ShowLives(*_parts.textLivesPerAds, context->RefillLivesPerAds);
    if (context->IsEnabledAdsRewardedRefill)
        _parts.adsAvailability->SetupAdsPlacement(context->AdsPlacementRewardedRefill);
    // The ads button is hidden when the refill is disabled, and its placement is then not set up.
    _parts.buttonRefillPerAds->Object().SetActive(context->IsEnabledAdsRewardedRefill);
}

void UIOutOfLivesPopup::ShowLives(Label& text, unsigned count) const {
    // Only a count of exactly 1 takes the singular text; 0 goes through the plural one.
    text.SetText(count == 1 ? _parts.localizedOneLife.Text() : Localization::Format(_parts.localizedLives.term, count));
}

void UIOutOfLivesPopup::OnEnable() {
    _parts.buttonRefillPerCoins->OnClick.Subscribe(WhileEnabled(),
                                                   [] { ResolveService<EconomicsApp>().RefillLivesPerCoins(); });
    _parts.buttonRefillPerAds->OnClick.Subscribe(
        WhileEnabled(), [] { ResolveService<EconomicsApp>().AsyncRefillLivesPerAds().Forget(); });

    LivesService& lives = ResolveService<LivesService>();
    lives.EventLivesUpdated.Subscribe(WhileEnabled(), [](int count) { CloseIf(count > 0); });
    // The event's flag serves directly as the condition: a grant closes the popup, the end of
    // infinite lives does not.
    lives.Timer().EventInfinityStateUpdated.Subscribe(WhileEnabled(), CloseIf);
}

} // namespace pindra::economy
