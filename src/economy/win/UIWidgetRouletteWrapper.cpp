/*
 * Lets the player multiply the win reward by stopping a rolling roulette. Enabling the flow stores
 * the context, labels the sectors and starts the roll, and the reward texts then follow the
 * selected sector. A press on a reward button stops the roll and hands the sector to
 * `EconomicsApp`, whose answer decides between rolling on and hiding the buttons. Presses read the
 * stored context, so the flow has to be enabled before one arrives.
 */
#include "economy/win/UIWidgetRouletteWrapper.h"

#include "economy/app/EconomicsApp.h"
#include "economy/haptics/VibrationPlaceId.h"

namespace pindra::economy {

namespace {

// The button stays until the coins have flown out of it.
constexpr Seconds WaitBeforeHidingButtons = 900ms;

} // namespace

void UIWidgetRouletteWrapper::OnCreate() {
    MultiplyOnPress(_parts.buttonRewardFree, /*isSkipAds*/ true);
    MultiplyOnPress(_parts.buttonRewardPerAds, /*isSkipAds*/ false);
}

void UIWidgetRouletteWrapper::MultiplyOnPress(Ref<Button> button, bool isSkipAds) {
    // The press comes from the `PressArea`, not from the button's own click, so the handler has to
    // ask the button whether it is interactable.
    button->Object().RequireComponent<PressArea>().Pressed.Subscribe(*this, [this, button, isSkipAds] {
        if (!button->IsInteractable())
            return;
        PlayHaptic(VibrationPlaceId::ClickedRewardMultiplier);
        AsyncTryMultiply(isSkipAds).Forget();
    });
}

void UIWidgetRouletteWrapper::EnableRouletteFlow(const WinScreenContext& context,
                                                 std::function<void()> actionBeforeExitWinScreen,
                                                 Ref<SceneObject> buttonRegular) {
    _context = context;
    _actionBeforeExitWinScreen = std::move(actionBeforeExitWinScreen);
    _buttonRegular = buttonRegular;

    _parts.adsAvailabilityMultiply->SetupAdsPlacement(context.AdsPlacementRewardedMultiply);
    _parts.buttonRewardPerAds->Object().SetActive(!context.IsFreeMultiply);
    _parts.buttonRewardFree->Object().SetActive(context.IsFreeMultiply);

    UIWidgetRoulette& roulette = *_parts.widgetRoulette;
    const std::vector<float>& multipliers = context.WinConfig.RouletteSectorMultipliers;
    // Sector i shows multiplier i, the same index that later prices it: 3, 4, 5, 2 read x3, x4,
    // x5, x2.
    for (std::size_t i = 0; i < multipliers.size(); ++i)
        roulette.Sectors().at(i).textMultiplier->SetText(fmt::format("x{0}", multipliers[i]));

    // Subscribed before the roll starts, so that no selection made by the roll is missed by the
    // reward texts.
    _selection =
        roulette.EventSelectedSectorIndexUpdated.Subscribe([this](int index) { OnSelectedSectorIndexUpdated(index); });
    roulette.StartRoll();
}

void UIWidgetRouletteWrapper::DisableRouletteFlow() {
    _selection.End();
    _parts.widgetRoulette->StopRoll();
}

void UIWidgetRouletteWrapper::OnSelectedSectorIndexUpdated(int selectedIndex) const {
    const int coins = _context.WinConfig.GetRouletteSectorValueInCoins(selectedIndex, _context.CompletedLevelNumber);
    for (const Ref<Label>& text : _parts.textRewardList)
        text->SetNumber(coins);
}

Task<> UIWidgetRouletteWrapper::AsyncTryMultiply(bool isSkipAds) {
    _parts.widgetRoulette->StopRoll();
    // Read once after the stop, so that the highlight and the payment use the same sector.
    const int sectorIndex = _parts.widgetRoulette->SelectedSectorIndex();
    // Comes before the first wait, so that the regular reward cannot be chosen while the highlight
    // or the payment is running.
    SetMultiplying(true);
    co_await _parts.widgetRoulette->AsyncHighlightSector(sectorIndex);

    if (!co_await ResolveService<EconomicsApp>().AsyncTryMultiplyRewardByRoulette(
            sectorIndex, _context.CompletedLevelNumber, isSkipAds, _actionBeforeExitWinScreen)) {
        _parts.widgetRoulette->StartRoll();
        SetMultiplying(false);
        co_return;
    }

    // Reached only after a successful multiply. The regular button stays hidden until
    // `UIWinScreen::OnEnable` shows it again.
    co_await Delay(WaitBeforeHidingButtons);
    _parts.buttonRewardFree->Object().SetActive(false);
    _parts.buttonRewardPerAds->Object().SetActive(false);
    _parts.buttonsBlocker->SetActive(false);
}

// Hiding the regular button also drops a click on it that is still pending.
void UIWidgetRouletteWrapper::SetMultiplying(bool isMultiplying) const {
    _buttonRegular->SetActive(!isMultiplying);
    _parts.buttonsBlocker->SetActive(isMultiplying);
}

} // namespace pindra::economy
