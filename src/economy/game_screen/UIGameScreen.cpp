/*
 * Sends the restart and pause clicks to the app, and tells the views beneath the screen when it
 * opens, with its context, and when it closes. The views are gathered once, at creation, and they
 * get whatever context was set before the screen was enabled.
 */
#include "economy/game_screen/UIGameScreen.h"

#include "economy/app/EconomicsApp.h"
#include "economy/haptics/VibrationPlaceId.h"
#include "framework/ui/IHapticsPlayer.h"

namespace pindra::economy {

void UIGameScreen::OnCreate() {
    // Views that are inactive at this moment are gathered too, as they may be shown later.
    const auto controllers = Object().GetComponentsInChildren<IUIOnGameScreenWithContext>(Inactive::Include);
    _gameScreenControllers.assign(controllers.begin(), controllers.end());
}

void UIGameScreen::OnEnable() {
    _parts.buttonRestart->OnClick.Subscribe(WhileEnabled(), [] {
        ResolveService<EconomicsApp>().AsyncGameTryRestart().Forget();
        PlayHaptic(VibrationPlaceId::ClickedRestart);
    });
    _parts.buttonPause->OnClick.Subscribe(WhileEnabled(), [] {
        ResolveService<EconomicsApp>().GamePause();
        PlayHaptic(VibrationPlaceId::ClickedPause);
    });

    for (const auto& controller : _gameScreenControllers) {
        // A view's reference may have become empty since it was gathered.
        if (controller)
            controller->OnEnableGameScreen(_cachedUIContext);
    }
}

void UIGameScreen::OnDisable() {
    for (const auto& controller : _gameScreenControllers) {
        if (controller)
            controller->OnDisableGameScreen();
    }
}

} // namespace pindra::economy
