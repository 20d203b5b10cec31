#pragma once

#include "economy/win/UIWidgetRoulette.h"
#include "economy/win/WinScreenContext.h"
#include "monetisation/ads/UIWidgetAdsAvailability.h"

namespace pindra::economy {

// The roulette with its two buttons, of which one shows. They act as the finger goes down, so that the player can aim.
class UIWidgetRouletteWrapper final : public Component {
public:
    struct Parts {
        Ref<UIWidgetRoulette> widgetRoulette;

        // Each has a `PressArea` beside it.
        Ref<Button> buttonRewardFree;
        Ref<Button> buttonRewardPerAds;

        Ref<SceneObject> buttonsBlocker;
        Ref<monetisation::UIWidgetAdsAvailability> adsAvailabilityMultiply;
        std::vector<Ref<Label>> textRewardList;
    };

    explicit UIWidgetRouletteWrapper(Parts parts) : _parts(std::move(parts)) {}

    // The regular button is hidden while a multiply runs.
    void EnableRouletteFlow(const WinScreenContext& context, std::function<void()> actionBeforeExitWinScreen,
                            Ref<SceneObject> buttonRegular);
    void DisableRouletteFlow();

private:
    void OnCreate() override;
    void MultiplyOnPress(Ref<Button> button, bool isSkipAds);
    void OnSelectedSectorIndexUpdated(int selectedIndex) const;
    Task<> AsyncTryMultiply(bool isSkipAds);
    void SetMultiplying(bool isMultiplying) const;

    Parts _parts;
    WinScreenContext _context;
    std::function<void()> _actionBeforeExitWinScreen;
    Ref<SceneObject> _buttonRegular;
    Subscription _selection;
};

} // namespace pindra::economy
