/*
 * Runs the pause menu of a level, and the exit and restart that the player can ask for. Both first
 * let the player back out of losing a streak, and then open the life popup where a life has to be
 * confirmed. A restart pays with ForfeitAttempt, then has the puzzle reload the level by message
 * and waits for its answer. Each wait may outlast the level, so the place is checked again before
 * anything is charged.
 */
#include "economy/app/EconomicsApp.h"
#include "economy/app/PanelNames.h"
#include "economy/app/flows/LevelPause.h"
#include "economy/lives/LivesService.h"
#include "economy/lives/UILoseLivePopup.h"
#include "economy/progress/ProgressLevelService.h"
#include "economy/settings/UISettingsPopup.h"
#include "framework/ui/UI.h"
#include "monetisation/analytics/AnalyticsKeys.h"

namespace pindra::economy {

using namespace gameplay;
using namespace monetisation;

void EconomicsApp::GamePause() {
    AsyncGamePause().Forget();
}

Task<> EconomicsApp::AsyncGamePause() {
    if (!_whereabouts.IsPlaying())
        co_return;

    PauseLevel();
    // Cleared on each opening; a home click left over from an earlier pause would keep the level
    // from resuming after this one.
    _isClickedHomeOnSettingsPopup = false;
    UI::Instance()->OpenPopup(PopupName::SettingsPopup,
                              UISettingsPopup::UIContext{.IsShowHomeButton = true,
                                                         .OnClickedHomeButton = [this] { OnClickedSettingsHome(); }});
    co_await _whereabouts.AsyncWaitForPopup(PopupName::SettingsPopup);

    // After the home button, whether the level goes on is up to the exit.
    if (!_isClickedHomeOnSettingsPopup)
        ResumeLevel();
}

Task<> EconomicsApp::AsyncGameTryExit() {
    UI::Instance()->ClosePopup(PopupName::SettingsPopup);
    if (!_whereabouts.IsPlaying())
        co_return;

    // When leaving costs nothing yet, both warnings are skipped and the player goes straight out.
    // A closed streak warning needs no more than a return, as the level has been resumed by then.
    const bool canLose = ResolveService<LivesService>().CanRemoveLivesByFirstActionOnLevel();
    if (canLose && (co_await AsyncTryShowLoseWinStreakProgressPopup(false)).IsSelectedClose)
        co_return;

    if (canLose && HasLifeToLose()) {
        PauseLevel();
        UI::Instance()->OpenPopup(PopupName::LoseLivePopup,
                                  UILoseLivePopup::UIContext{.SourcePopupName = PopupName::SettingsPopup});
    } else {
        LoseLivePopupLeaveAndGiveUp(false, PopupName::SettingsPopup);
    }
}

Task<> EconomicsApp::AsyncGameTryRestart() {
    if (!_whereabouts.IsPlaying() || (co_await AsyncTryShowLoseWinStreakProgressPopup(true)).IsSelectedClose)
        co_return;

    // The streak warning resumes the level as it closes, so it is paused anew for the ad or the
    // life popup. With infinite lives there is no life to confirm; otherwise the restart goes on
    // from AsyncLoseLivePopupRestart.
    PauseLevel();
    if (ResolveService<LivesService>().Timer().IsInfinityActive())
        co_await AsyncRestartAfterInterstitial();
    else
        UI::Instance()->OpenPopup(PopupName::LoseLivePopup, UILoseLivePopup::UIContext{.IsRequestRestart = true});
}

// The last screws may land while the ad runs, and their result then stands.
Task<> EconomicsApp::AsyncRestartAfterInterstitial() {
    // A win during the ad moves the place to WinScreen, which ends this stay and drops the
    // restart.
    const Lifetime stay = _whereabouts;
    co_await AsyncTryShowInterGameRestart();
    if (!stay.IsAlive())
        co_return;

    ResumeLevel();
    co_await AsyncGameRestart();
}

Task<> EconomicsApp::AsyncGameRestart() {
    if (!_whereabouts.IsInLevel())
        co_return;

    // Charged before the first wait, so nothing that happens during the reload can skip the cost.
    ForfeitAttempt(AnalyticsValueKey::LevelRestart);
    OpenLoadingScreen();
    co_await AsyncReloadLevel();
    OpenGameScreen();
    _analytics->GameRestartLevel(AnalyticsValueKey::Lives);
    _analytics->GameStartLevel();
}

Task<> EconomicsApp::AsyncReloadLevel() {
    bool isCompleted = false;
    // The handler holds references to locals of this coroutine. The scope is declared after
    // isCompleted and so ends before it, taking the handler's registration along.
    const LifetimeScope whileWaiting;
    RegisterHandler<MessageGameLevelRestartCompleted>(whileWaiting, [&](const auto& message) {
        // An answer without a context leaves the one cached earlier in use.
        if (message.uiContextGameScreen.has_value())
            _cachedUIContextGameScreen = message.uiContextGameScreen;
        isCompleted = true;
    });

    // Sent only after the handler is registered, so an answer given during the dispatch is not
    // missed.
    DispatchMessage(MessageRequestGameLevelRestart{});
    co_await WaitUntil([&] { return isCompleted; });
}

void EconomicsApp::DebugForceNextLevel() {
    if (_whereabouts.IsAt(Place::Loading))
        return;

    // Goes on to the next level without the win screen, its coins or its reports. It is refused
    // during loading.
    _whereabouts.MoveTo(Place::Menus);
    DispatchMessage(MessageRequestGameLevelUnLoad{});
    ResolveService<ProgressLevelService>().IncrementLevel();
    StartCurrentLevel(true);
}

} // namespace pindra::economy
