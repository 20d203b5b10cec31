/*
 * Takes a level from its loss to a paid continue or an exit, and holds the streak and life
 * warnings that exits and restarts share. OnLevelLose moves the place from Level to LostLevel and
 * opens the lose popup; GameKeepPlaying moves it back for coins. Giving up passes the streak
 * warning and then the life popup, and ends in LoseLivePopupLeaveAndGiveUp, which the settings
 * popup uses too. The place in _whereabouts is the shared guard: clicks that arrive after it has
 * changed do nothing.
 */
#include "economy/app/EconomicsApp.h"
#include "economy/app/PanelNames.h"
#include "economy/app/flows/LevelPause.h"
#include "economy/boosters/BoostersService.h"
#include "economy/lives/LivesService.h"
#include "economy/lives/UILoseLivePopup.h"
#include "engine/storage/Preferences.h"
#include "framework/ui/UI.h"
#include "monetisation/ads/BannerAdsService.h"
#include "monetisation/analytics/AnalyticsKeys.h"
#include "monetisation/store/StoreService.h"
#include "monetisation/win_streak/UILoseWinStreakProgressPopup.h"
#include "monetisation/win_streak/WinStreakService.h"

namespace pindra::economy {

using namespace gameplay;
using namespace monetisation;

namespace {

WinStreakProgression& Streak() {
    return ResolveService<WinStreakService>().Progression();
}

// Picks the offers by the lives left now: with 1 life the first group is asked, with 0 the second.
// Asking touches the offers' counters, so it is done once per loss, and the answer travels in the
// popup's context.
std::optional<Offer> TryGetLoseOffer() {
    OffersController& offers = ResolveService<StoreService>().Offers();
    return ResolveService<LivesService>().Lives() > 0 ? offers.OffersLoseHasLives().TryGetOfferOrHandleCounters()
                                                      : offers.OffersLoseNoLives().TryGetOfferOrHandleCounters();
}

} // namespace

// The loss itself costs nothing: the life and the streak go when the player leaves.
void EconomicsApp::OnLevelLose(const MessageGameLevelLose& message) {
    // A second loss message finds LostLevel here, so the failure is reported once and only one
    // popup opens.
    if (!_whereabouts.IsAt(Place::Level))
        return;

    _whereabouts.MoveTo(Place::LostLevel);
    _analytics->GameFailLevel();

    // Keep playing is worth its price where the player can go on after it: by its own room, or by a booster.
    const LoseConfig& lose = Config().LoseConfig;
    // The boosters are looked at only when the puzzle sees no use in going on by itself. With that
    // flag false and an empty booster list the result is false, and playing on is not offered.
    const bool isKeepPlayingOfUse =
        message.isKeepPlayingOfUse || std::ranges::any_of(message.helpfulBoosterIds, [&](const std::string& id) {
            return ResolveService<BoostersService>().IsBoosterAtHand(id, lose.CoinsKeepPlayingCost);
        });
    UI::Instance()->OpenPopup(PopupName::LosePopup,
                              LosePopupContext{.CoinsKeepPlayingCost = lose.CoinsKeepPlayingCost,
                                               .IsKeepPlayingOffered = isKeepPlayingOfUse,
                                               .LoseReasonConfig = lose.GetLoseReasonConfig(message.loseReasonId),
                                               .Offer = TryGetLoseOffer()});
    PauseLevel();
}

// The place is tested before the coins, so a repeated click costs nothing. When the coins are not
// spent, the place stays LostLevel and the player can still choose.
void EconomicsApp::GameKeepPlaying(std::string loseReasonId) {
    if (!_whereabouts.IsAt(Place::LostLevel) ||
        !TrySpendCoins(Config().LoseConfig.CoinsKeepPlayingCost, AnalyticsValueKey::GetKeepPlayingValue(loseReasonId)))
        return;

    // Moved before the message goes out, because OnLevelLose ignores a loss reported anywhere but
    // at Level. A new loss during the dispatch sets LostLevel again, and its pause is then kept.
    _whereabouts.MoveTo(Place::Level);
    DispatchMessage(MessageGameKeepPlaying{LevelNumber(), std::move(loseReasonId)});

    // The puzzle may have found the level lost again at once.
    if (_whereabouts.IsAt(Place::Level))
        ResumeLevel();
}

void EconomicsApp::LosePopupGiveUp(LosePopupContext& context) {
    if (!_whereabouts.IsAt(Place::LostLevel))
        return;
    // With a streak at stake it takes two clicks: the first sets the flag in the popup's own
    // context and leaves the popup open, the second finds the flag set and goes on. Without one,
    // the first click goes on.
    if (!context.IsLoseWinStreakShown && Streak().CanLoseWinStreakProgress()) {
        context.IsLoseWinStreakShown = true;
        return;
    }

    UI::Instance()->ClosePopup(PopupName::LosePopup);
    // There is nothing to warn of without a life to lose, so the player leaves at once. The false
    // says that no life popup is open to be closed.
    if (!HasLifeToLose()) {
        LoseLivePopupLeaveAndGiveUp(false, PopupName::LosePopup);
        return;
    }

    // The offer does not come back while a purchase, here or in the store, holds offers back.
    const auto goBack = [context]() mutable {
        if (ResolveService<StoreService>().Offers().IsOffersBlocked())
            context.Offer.reset();
        UI::Instance()->ClosePopup(PopupName::LoseLivePopup);
        // Reopened from the copy of the context, so a streak warning already given is not repeated
        // and no new offer is asked for. The place is still LostLevel, which lets the player give
        // up or pay again.
        UI::Instance()->OpenPopup(PopupName::LosePopup, context);
    };
    UI::Instance()->OpenPopup(
        PopupName::LoseLivePopup,
        UILoseLivePopup::UIContext{.ActionOnClickedClose = goBack, .SourcePopupName = PopupName::LosePopup});
}

// With 5 lives and the infinity timer running this is false, as it is with 0 lives and no timer; 1
// life and no timer gives true.
bool EconomicsApp::HasLifeToLose() {
    LivesService& lives = ResolveService<LivesService>();
    return !lives.Timer().IsInfinityActive() && lives.Lives() > 0;
}

void EconomicsApp::LoseLivePopupClose() {
    UI::Instance()->ClosePopup(PopupName::LoseLivePopup);
    ResumeLevel();
}

void EconomicsApp::LoseLivePopupLeaveAndGiveUp(bool isCloseLoseLivePopup, std::string sourcePopupName) {
    // AsyncEnterMainScreen below moves the place to Menus, so a second call stops here and does
    // not charge the player again.
    if (!_whereabouts.IsInLevel())
        return;
    if (isCloseLoseLivePopup)
        LoseLivePopupClose();

    {
        // The report waits for the life and the streak that leaving costs.
        const Preferences::Transaction leaveAndItsCost;
        _analytics->GameLeaveLevel();
        // AsyncGameTryExit asks the same question before it warns, so the warning and the charge
        // have to keep to the same condition.
        if (ResolveService<LivesService>().CanRemoveLivesByFirstActionOnLevel())
            ForfeitAttempt(AnalyticsValueKey::LevelExit);
    }
    ResolveService<BannerAdsService>().HideBanner();

    // Stays empty for any other source name, and AsyncEnterMainScreen then goes on without an ad.
    // A filled step runs there after the main screen has opened and before the daily offer.
    Step interstitial;
    if (sourcePopupName == PopupName::SettingsPopup)
        interstitial = [this] { return AsyncTryShowInterExitLevelThroughSettings(); };
    else if (sourcePopupName == PopupName::LosePopup)
        interstitial = [this] { return AsyncTryShowInterExitLevelThroughLosePopup(); };

    AsyncEnterMainScreen(false, std::move(interstitial)).Forget();
    DispatchMessage(MessageRequestGameLevelUnLoad{});
}

void EconomicsApp::ForfeitAttempt(std::string_view analyticsPlacement) {
    // Needed here as well as in the exit above, since AsyncGameRestart calls this with no
    // transaction of its own. The streak is lost without a look at the infinity timer; only the
    // life depends on that.
    const Preferences::Transaction streakAndLife;
    Streak().LoseWinStreakProgress();
    ResolveService<LivesService>().CheckInfinityOrRemoveLives(1, analyticsPlacement);
}

Task<> EconomicsApp::AsyncLoseLivePopupRestart() {
    if (!_whereabouts.IsAt(Place::Level) || !UI::Instance()->IsPopupShown(PopupName::LoseLivePopup))
        co_return;
    UI::Instance()->ClosePopup(PopupName::LoseLivePopup);

    // The check may take a while. If the player has moved elsewhere by then, neither the restart
    // nor the resume may touch the level.
    const Lifetime stay = _whereabouts;
    const bool hasLife = co_await AsyncCheckLives();
    if (!stay.IsAlive())
        co_return;

    if (hasLife)
        co_await AsyncRestartAfterInterstitial();
    else
        ResumeLevel();
}

Task<EconomicsApp::AnsShowLoseWinStreakProgressPopup>
EconomicsApp::AsyncTryShowLoseWinStreakProgressPopup(bool isRequestRestart) {
    if (!Streak().CanLoseWinStreakProgress())
        co_return {.IsSelectedClose = false};

    // Shared with the popup, which keeps its context for longer than this flow lasts.
    const auto isConfirmed = std::make_shared<std::optional<bool>>();

    PauseLevel();
    UI::Instance()->OpenPopup(PopupName::LoseWinStreakProgressPopup,
                              UILoseWinStreakProgressPopup::UIContext{
                                  .IsRequestRestart = isRequestRestart,
                                  .ActionOnClickedClose = [isConfirmed] { *isConfirmed = false; },
                                  .ActionOnClickedConfirm = [isConfirmed] { *isConfirmed = true; },
                              });
    // The wait can also end without an answer, and then value_or(false) counts it as a close: no
    // answer or a close gives IsSelectedClose true, a confirm gives false. Callers therefore go on
    // only after a clear yes, or when no streak was at stake.
    co_await _whereabouts.AsyncWaitForPopup(PopupName::LoseWinStreakProgressPopup,
                                            [isConfirmed] { return isConfirmed->has_value(); });
    // Resumes after a confirm too, so a caller that opens another popup next has to pause the
    // level again.
    ResumeLevel();
    co_return {.IsSelectedClose = !isConfirmed->value_or(false)};
}

} // namespace pindra::economy
