#include "economy/app/EconomicsApp.h"
#include "economy/app/PanelNames.h"
#include "economy/settings/UISettingsPopup.h"
#include "framework/ui/UI.h"
#include "monetisation/store/StoreService.h"
#include "monetisation/win_streak/UIWinStreakRewardPopup.h"
#include "monetisation/win_streak/UIWinStreakScreen.h"
#include "monetisation/win_streak/WinStreakService.h"

namespace pindra::economy {

using namespace monetisation;

namespace {

// Shows the state that the rewards due will leave; they are paid over it, one milestone at a time.
void OpenWinStreakScreen(WinStreakService& streak) {
    WinStreakProgression& progression = streak.Progression();
    UI::Instance()->OpenScreen(ScreenName::WinStreakScreen,
                               UIWinStreakScreen::UIContext{
                                   .CurrentActivationState = streak.Activation().CurrentActivationState(),
                                   .IsUserJoined = streak.IsUserJoined(),
                                   .CurrentScore = progression.CurrentScore(),
                                   .LastSeenScore = progression.LastSeenScore(),
                                   .BestScore = progression.BestScore(),
                                   .Rewards = progression.GetAllCurrentRewards(),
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
    // comes. An ended event's rewards wait for this screen, and its score goes once they are paid, so putting the
    // screen off takes nothing from the next event.
    WinStreakService& streak = ResolveService<WinStreakService>();
    WinStreakActivation& activation = streak.Activation();
    activation.HandleActivation();

    if (!isForceShowWinStreakScreen &&
        !(co_await _whereabouts.AsyncWaitForTurn(WaitTimeBeforeShow, ScreenName::MainScreen) &&
          (activation.IsScreenDue() || activation.IsOwingRewards())))
        co_return;

    activation.NoteScreenShown();
    _whereabouts.MoveTo(Place::Menus);
    OpenWinStreakScreen(streak);
    co_await AsyncPayWinStreakRewards();

    // A pause that held on for its rewards to be seen lets the next event begin now, at the time it was due. The
    // screen, still open, shows that itself.
    if (activation.HandleActivation() && UI::Instance()->CurrentScreenId() == ScreenName::WinStreakScreen)
        activation.NoteScreenShown();
}

// Each milestone's reward on a card of its own, paid as the card shows it and never twice. A kill or a move elsewhere
// breaks the payout off between two cards, and what is left is shown by the next screen.
Task<> EconomicsApp::AsyncPayWinStreakRewards() {
    const Lifetime stay = _whereabouts;
    WinStreakProgression& progression = ResolveService<WinStreakService>().Progression();
    std::optional<int> shownScore;
    while (const std::optional<WinStreakProgression::MilestoneReward> next = progression.GetNextReward()) {
        if (!stay.IsAlive() || next->score == shownScore)
            co_return;
        shownScore = next->score;
        _isWinStreakRewardCollected = false;
        UI::Instance()->OpenPopup(PopupName::WinStreakRewardPopup,
                                  UIWinStreakRewardPopup::UIContext{
                                      .MilestoneScore = next->score,
                                      .Reward = next->reward,
                                      .ActionAcquireReward =
                                          [score = next->score] {
                                              if (WinStreakService* const streak = FindService<WinStreakService>())
                                                  streak->Progression().TryAcquireReward(score);
                                          },
                                  });
        co_await _whereabouts.AsyncWaitForPopup(PopupName::WinStreakRewardPopup,
                                                [this] { return _isWinStreakRewardCollected; });
    }
}

void EconomicsApp::OpenSettingsPopupFromHome() {
    if (_whereabouts.IsAt(Place::Menus))
        UI::Instance()->OpenPopup(PopupName::SettingsPopup, UISettingsPopup::UIContext{.IsShowHomeButton = false});
}

} // namespace pindra::economy
