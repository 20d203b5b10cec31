/*
 * Takes the player from the menus into a running level. The lives check comes first, then the
 * loading screen covers the wait for the puzzle's answer, and the game screen opens with the
 * context which that answer carried. Notices about difficulty, a new feature, a new booster and an
 * offer follow one after another, each between a pause and a resume. Every change of screen also
 * moves `Whereabouts`, which ends whatever still waits in the place left behind.
 */
#include "economy/app/EconomicsApp.h"
#include "economy/app/PanelNames.h"
#include "economy/app/flows/LevelPause.h"
#include "economy/boosters/BoostersService.h"
#include "economy/boosters/UIBoosterUnlockedPopup.h"
#include "economy/features/ProgressFeaturesService.h"
#include "economy/features/UIProgressFeatureUnlockedPopup.h"
#include "economy/lives/LivesService.h"
#include "economy/loading/UILoadingScreen.h"
#include "economy/rewards/EconomicsUtility.h"
#include "engine/storage/Preferences.h"
#include "framework/ui/UI.h"
#include "monetisation/ads/BannerAdsService.h"
#include "monetisation/analytics/AnalyticsKeys.h"
#include "monetisation/store/StoreService.h"

namespace pindra::economy {

using namespace gameplay;
using namespace monetisation;

namespace {

constexpr auto DifficultLevelNoticeTime = 2100ms;

} // namespace

void EconomicsApp::StartCurrentLevel(bool isIgnoreLivesCheck) {
    AsyncTryStartCurrentLevel(isIgnoreLivesCheck).Forget();
}

// Covers the screen until the puzzle has the level ready, then greets the player.
Task<> EconomicsApp::AsyncTryStartCurrentLevel(bool isIgnoreLivesCheck) {
    if (!_whereabouts.IsAt(Place::Menus))
        co_return;

    const Lifetime stay = _whereabouts;
    // Keeps unasked popups from taking their turn during the lives check. The move to `Loading`
    // resets the count, and the destructor then leaves it alone because its stay is over.
    const Whereabouts::Request asked(_whereabouts);
    if (!isIgnoreLivesCheck && !co_await AsyncCheckLives())
        co_return;
    // Of two requests that both passed the check at the top, the first to reach `Loading` ends the
    // other's stay, so a level is not loaded twice.
    if (!stay.IsAlive())
        co_return;

    OpenLoadingScreen();
    co_await AsyncLoadCurrentLevel();
    OpenGameScreen();
    _analytics->GameStartLevel();
    ResolveService<BannerAdsService>().ShowBanner(AdsPlacementKey::Banner);

    // Awaited in turn, so that one notice is gone before the next opens. The first three wait in
    // tasks of `Whereabouts`: leaving the level during one of them drops all that follow.
    co_await AsyncTryShowDifficultLevelPopup();
    co_await AsyncTryShowUnlockedProgressFeature();
    co_await AsyncTryShowUnlockedBooster(true);
    co_await AsyncTryShowEnterLevelOffer();
}

// A life can come by itself while the player is in the store that the refill opened: they leave it first. False when
// there is none, or the player has gone elsewhere meanwhile.
Task<bool> EconomicsApp::AsyncCheckLives() {
    const Lifetime stay = _whereabouts;
    if (!co_await ResolveService<LivesService>().AsyncCheckLives() || !stay.IsAlive())
        co_return false;
    co_await _whereabouts.AsyncWaitForNoPopup();
    co_return true;
}

void EconomicsApp::OpenLoadingScreen() {
    _whereabouts.MoveTo(Place::Loading);
    UI& ui = *UI::Instance();
    // The argument is evaluated before the call, so the context names the screen being left, not
    // the loading screen.
    ui.OpenScreen(ScreenName::LoadingScreen, UILoadingScreen::UIContext{.PreviousScreenName = ui.CurrentScreenId()});
}

void EconomicsApp::OpenGameScreen() {
    _whereabouts.MoveTo(Place::Level);
    UI::Instance()->OpenScreen(ScreenName::GameScreen, _cachedUIContextGameScreen);
}

Task<> EconomicsApp::AsyncLoadCurrentLevel() {
    bool isCompleted = false;
    // Declared after `isCompleted` and so destroyed before it: the handler, which writes to that
    // local by reference, is gone first.
    const LifetimeScope whileWaiting;
    RegisterHandler<MessageGameLevelLoadCompleted>(whileWaiting, [&](const auto& message) {
        _cachedUIContextGameScreen = message.uiContextGameScreen;
        isCompleted = true;
    });

    // Sent only once the handler is in place, so that an answer given during the dispatch itself
    // is not missed.
    DispatchMessage(MessageRequestGameLevelLoad{LevelNumber()});
    co_await WaitUntil([&] { return isCompleted; });
}

Task<> EconomicsApp::AsyncTryShowDifficultLevelPopup() {
    if (Config().ProgressLevelConfig.GetLevelDifficultyType(LevelNumber()) == LevelDifficultyType::Regular)
        co_return;

    PauseLevel();
    UI::Instance()->OpenPopup(PopupName::DifficultLevelPopup);
    // This notice needs no answer and goes by itself after 2.1 seconds. If the level is left
    // earlier, the wait is not resumed and `MoveTo` has closed the popup.
    co_await _whereabouts.AsyncDelay(DifficultLevelNoticeTime);
    UI::Instance()->ClosePopup(PopupName::DifficultLevelPopup);
    ResumeLevel();
}

Task<> EconomicsApp::AsyncTryShowUnlockedProgressFeature() {
    ProgressFeaturesService& features = ResolveService<ProgressFeaturesService>();
    const int levelNumber = LevelNumber();
    const auto featureId = features.TryGetUnlockedProgressFeature(levelNumber);
    if (!featureId)
        co_return;

    PauseLevel();
    // Reset before opening, as a flag still set from an earlier popup would close this one on the
    // first check.
    _isProgressFeatureUnlockedClosed = false;
    UI::Instance()->OpenPopup(
        PopupName::ProgressFeatureUnlockedPopup,
        UIProgressFeatureUnlockedPopup::UIContext{.IconBig = features.GetProgressFeatureConfig(*featureId)->IconBig,
                                                  .FeatureId = std::string(*featureId)});
    co_await _whereabouts.AsyncWaitForPopup(PopupName::ProgressFeatureUnlockedPopup,
                                            [this] { return _isProgressFeatureUnlockedClosed; });

    // Marked as seen only when the popup is over. A player who leaves the level during the wait
    // has not had the unlock marked.
    features.SetLastSeenFeatureUnlockOnLevelNumber(levelNumber);
    ResumeLevel();
}

Task<> EconomicsApp::AsyncTryShowUnlockedBooster(bool isCallFromLevelStart) {
    // Forgets a booster awaited since an earlier level, and makes the wait one-shot: once the
    // message has led here, a repeat of it finds an empty id and is ignored.
    _boosterIdWaitingForAvailabilityMessageOnLevel.clear();
    BoostersService& boosters = ResolveService<BoostersService>();
    const int levelNumber = LevelNumber();
    const auto boosterId = boosters.TryGetUnlockedBooster(levelNumber);
    if (!boosterId)
        co_return;

    const BoosterEntryConfig& booster = *boosters.GetBoosterConfig(*boosterId);
    // At level start such a booster is only noted. When the puzzle reports the same id,
    // `OnBoosterIsAvailableOnLevel` calls again with `false`, which passes this check and opens
    // the popup.
    if (isCallFromLevelStart && booster.IsWaitForAvailabilityMessageOnLevel) {
        _boosterIdWaitingForAvailabilityMessageOnLevel = *boosterId;
        co_return;
    }

    PauseLevel();
    _isGotUnlockedBooster = false;
    UI::Instance()->OpenPopup(PopupName::BoosterUnlockedPopup,
                              UIBoosterUnlockedPopup::UIContext{.IconBig = booster.IconBig,
                                                                .BoosterTitle = booster.Title.Text(),
                                                                .BoosterDescription = booster.Description.Text(),
                                                                .CountToAddOnUnlock = booster.CountToAddOnUnlock});
    co_await _whereabouts.AsyncWaitForPopup(PopupName::BoosterUnlockedPopup, [this] { return _isGotUnlockedBooster; });

    {
        // Groups the seen mark and the granted boosters, so that neither is stored without the
        // other. The block ends the transaction before the level resumes.
        const Preferences::Transaction asOneWrite;
        boosters.SetLastSeenBoosterUnlockOnLevelNumber(levelNumber, *boosterId);
        EconomicsUtility::EarnBooster(*boosterId, booster.CountToAddOnUnlock,
                                      AnalyticsValueKey::GetBoostPlacementValueUnlock(*boosterId));
    }
    ResumeLevel();
    // Comes after the grant, so that whoever handles it finds the boosters already added.
    DispatchMessage(MessageBoosterUnlocked{*boosterId});
}

void EconomicsApp::OnBoosterIsAvailableOnLevel(const MessageBoosterIsAvailableOnLevel& message) {
    const std::string& awaited = _boosterIdWaitingForAvailabilityMessageOnLevel;
    // A message that arrives once the level is lost, or with no booster awaited, is ignored.
    if (_whereabouts.IsAt(Place::Level) && !awaited.empty() && message.boosterId == awaited)
        AsyncTryShowUnlockedBooster(false).Forget();
}

Task<> EconomicsApp::AsyncTryShowEnterLevelOffer() {
    const auto offer = ResolveService<StoreService>().Offers().OffersEnterLevel().TryGetOfferOrHandleCounters();
    if (!offer)
        co_return;

    PauseLevel();
    // Resuming waits until the offer is done with, so the banner stays hidden behind it.
    co_await AsyncShowOffer(PopupName::EnterLevelOfferPopup, *offer);
    ResumeLevel();
}

} // namespace pindra::economy
