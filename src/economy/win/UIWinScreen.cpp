/*
 * Offers the regular reward beside the roulette and starts the coin flight for whichever is
 * chosen. `SetData` fills the texts and, if the context asks for it, starts the roulette flow.
 * Both choices go through `EconomicsApp` with a callback that ends in `EffectBeforeAddCoins`, and
 * differ in the icon the coins leave from.
 */
#include "economy/win/UIWinScreen.h"

#include "economy/app/EconomicsApp.h"
#include "economy/haptics/VibrationPlaceId.h"

namespace pindra::economy {

namespace {

// The button stays until the coins have flown out of it.
constexpr Seconds WaitBeforeHidingButton = 0.9s;

} // namespace

void UIWinScreen::OnEnable() {
    _parts.coinsFlight->Enable();
    // An earlier showing may have left the button hidden, after either a regular reward or a
    // multiply.
    _parts.buttonRegularReward->Object().SetActive(true);
    _parts.buttonRegularReward->OnClick.Subscribe(WhileEnabled(), [this] { OnClickedRegularReward(); });
}

void UIWinScreen::OnDisable() {
    _parts.widgetRouletteWrapper->DisableRouletteFlow();
    _parts.coinsFlight->Disable();
}

void UIWinScreen::SetData(const std::any& data) {
    // The pointer form of `any_cast` gives null for another type or an empty `any`, and the screen
    // then stays as it was.
    const auto* context = std::any_cast<UIContext>(&data);
    if (!context)
        return;

    _completedLevelNumber = context->CompletedLevelNumber;
    _isFreeMultiply = context->IsFreeMultiply;
    _parts.widgetFeature->UpdateView(_completedLevelNumber);
    _parts.textRegularReward->SetNumber(context->WinConfig.GetCoinsRegularReward(_completedLevelNumber));

    if (context->IsShowRouletteContent) {
        _parts.widgetRouletteWrapper->EnableRouletteFlow(
            *context, [this] { EffectBeforeAddCoinsRoulette(); }, _parts.buttonRegularReward->Object());
    }
    _parts.rouletteRoom->SetActive(context->IsShowRouletteContent);
    _parts.widgetRouletteWrapper->Object().SetActive(context->IsShowRouletteContent);
}

void UIWinScreen::OnClickedRegularReward() {
    PlayHaptic(VibrationPlaceId::ClickedRewardRegular);
    ResolveService<EconomicsApp>().ExitWinScreenRegularReward(_completedLevelNumber,
                                                              [this] { EffectBeforeAddCoinsRegular(); });
}

void UIWinScreen::EffectBeforeAddCoinsRegular() const {
    // With the regular reward chosen, the roulette goes at once, so that its buttons cannot be
    // pressed too.
    _parts.widgetRouletteWrapper->Object().SetActive(false);

    const Ref<UIButtonDelayedClick> button = _parts.buttonRegularReward;
    button->SetInteractable(false);
    // The callback holds its own reference to the button. It hides the button before making it
    // interactable again, so that it cannot be clicked in between and is ready for the next
    // showing.
    CallAfter(RealDelay(WaitBeforeHidingButton), *button, [button] {
        button->Object().SetActive(false);
        button->SetInteractable(true);
    });
    EffectBeforeAddCoins(*_parts.regularButtonCoinIcon);
}

void UIWinScreen::EffectBeforeAddCoinsRoulette() const {
    EffectBeforeAddCoins(_isFreeMultiply ? *_parts.freeButtonCoinIcon : *_parts.perAdsButtonCoinIcon);
}

void UIWinScreen::EffectBeforeAddCoins(const SceneObject& from) const {
    _parts.flyInstancer->SetPosition(from.Position());
    _parts.coinsFlight->EffectBeforeAddCurrency();
}

} // namespace pindra::economy
