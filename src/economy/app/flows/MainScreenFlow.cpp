#include "economy/app/EconomicsApp.h"
#include "economy/app/PanelNames.h"
#include "economy/settings/UISettingsPopup.h"
#include "framework/ui/UI.h"
#include "monetisation/store/StoreService.h"
#include "monetisation/win_streak/UIWinStreakScreen.h"
#include "monetisation/win_streak/WinStreakService.h"

namespace pindra::economy {

using namespace monetisation;

namespace {

// Pays the rewards that are due first, so that the screen shows the state they leave.
void OpenWinStreakScreen(WinStreakService& streak) {
    WinStreakProgression& progression = streak.Progression();
    std::vector<RewardConfig> rewards = progression.TryAcquireRewardsAndHandleScore();
    UI::Instance()->OpenScreen(ScreenName::WinStreakScreen,
                               UIWinStreakScreen::UIContext{
                                   .CurrentActivationState = streak.Activation().CurrentActivationState(),
                                   .IsUserJoined = streak.IsUserJoined(),
                                   .CurrentScore = progression.CurrentScore(),
                                   .LastSeenScore = progression.LastSeenScore(),
                                   .BestScore = progression.BestScore(),
                                   .Rewards = std::move(rewards),
                                   .HeldOccasionsCount = streak.Activation().HeldOccasionsCount(),
                                   .IsHandleWinStreakEventsAndCalls = true,
                               });
}

} // namespace

Task<> EconomicsApp::AsyncEnterMainScreen(bool isSkipOffers, Step funcBeforeDailyOffer) {
    _whereabouts.MoveTo(Place::Menus);
    const Lifetime stay = _whereabouts;
    UI::Instance()->OpenScreen(ScreenName::MainScreen);

    if (funcBeforeDailyOffer)
        co_await funcBeforeDailyOffer();
    if (!stay.IsAlive())
        co_return;

    if (!isSkipOffers)
        co_await AsyncTryShowMainDailyOffer();
    co_await AsyncHandleWinStreak(false);
}

// The daily offer or, while none runs, the permanent one. Asking for an offer counts it as shown, so they are asked for
// only once one can be.
Task<> EconomicsApp::AsyncTryShowMainDailyOffer() {
    if (!co_await _whereabouts.AsyncWaitForTurn(WaitTimeBeforeShow, ScreenName::MainScreen))
        co_return;

    OffersController& offers = ResolveService<StoreService>().Offers();
    if (const auto daily = offers.OffersMainDaily().TryGetOfferOrHandleCounters()) {
        co_await AsyncShowOffer(PopupName::MainDailyOfferPopup, *daily);
    } else if (!offers.OffersMainDaily().TryGetActiveOffer()) {
        if (const auto permanent = offers.OffersMainPermanent().TryGetOfferOrHandleCounters())
            co_await AsyncShowOffer(PopupName::MainPermanentOfferPopup, *permanent);
    }
}

Task<> EconomicsApp::AsyncShowOffer(std::string popupId, Offer offer) {
    UI::Instance()->OpenPopup(popupId, offer);
    co_await _whereabouts.AsyncWaitForPopup(popupId);
}

Task<> EconomicsApp::AsyncHandleWinStreak(bool isForceShowWinStreakScreen) {
    if (!_whereabouts.IsAt(Place::Menus))
        co_return;

    // The cycle keeps to its times on every screen; what it changed meanwhile is shown here, when the player's turn
    // comes. An event that has ended has settled its score already, so putting its screen off takes nothing from the
    // next one.
    WinStreakService& streak = ResolveService<WinStreakService>();
    WinStreakActivation& activation = streak.Activation();
    activation.HandleActivation();

    if (!isForceShowWinStreakScreen &&
        !(co_await _whereabouts.AsyncWaitForTurn(WaitTimeBeforeShow, ScreenName::MainScreen) &&
          activation.IsScreenDue()))
        co_return;

    activation.NoteScreenShown();
    _whereabouts.MoveTo(Place::Menus);
    OpenWinStreakScreen(streak);
}

void EconomicsApp::OpenSettingsPopupFromHome() {
    if (_whereabouts.IsAt(Place::Menus))
        UI::Instance()->OpenPopup(PopupName::SettingsPopup, UISettingsPopup::UIContext{.IsShowHomeButton = false});
}

} // namespace pindra::economy
