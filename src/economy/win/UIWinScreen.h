#pragma once

#include "economy/features/UIWidgetProgressFeatureFill.h"
#include "economy/rewards/UIFlyInstancerWrapper.h"
#include "economy/win/UIWidgetRouletteWrapper.h"
#include "framework/ui/UIButtonDelayedClick.h"
#include "framework/ui/panels/IPanel.h"

namespace pindra::economy {

// The choice between the regular reward and the roulette. `EconomicsApp` pays it and leaves the screen.
class UIWinScreen final : public Component, public IDataConsumer {
public:
    using UIContext = WinScreenContext;

    struct Parts {
        Ref<UIWidgetProgressFeatureFill> widgetFeature;
        Ref<UIButtonDelayedClick> buttonRegularReward;
        Ref<Label> textRegularReward;
        Ref<SceneObject> regularButtonCoinIcon;
        Ref<UIWidgetRouletteWrapper> widgetRouletteWrapper;

        // The roulette's place in the layout. It stays when the roulette is hidden, so that nothing jumps.
        Ref<SceneObject> rouletteRoom;

        // Its instancer is moved to the coin on whichever button was chosen.
        Ref<UIFlyInstancerWrapper> coinsFlight;
        Ref<SceneObject> flyInstancer;
        Ref<SceneObject> perAdsButtonCoinIcon;
        Ref<SceneObject> freeButtonCoinIcon;
    };

    explicit UIWinScreen(const Parts& parts) : _parts(parts) {}

    void SetData(const std::any& data) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnClickedRegularReward();
    void EffectBeforeAddCoinsRegular() const;
    void EffectBeforeAddCoinsRoulette() const;
    void EffectBeforeAddCoins(const SceneObject& from) const;

    Parts _parts;
    int _completedLevelNumber = 0;
    bool _isFreeMultiply = false;
};

} // namespace pindra::economy
