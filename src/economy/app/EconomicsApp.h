#pragma once

// The one controller of the game outside the puzzle. It owns the economy's configuration, drives the application root
// and runs every transition between a level and the rest of the game, with a source file in flows/ for each group of
// operations below.
//
// Views only pass taps on. Whether a tap still applies is decided here, by `Whereabouts`: a request that comes at the
// wrong moment (a second tap, a button under a popup) does nothing, and a level's result ends whatever was being asked
// over that level, at no cost. An ad always runs to its end.

#include "economy/app/Whereabouts.h"
#include "economy/config/EconomicsConfig.h"
#include "economy/lose/LosePopupContext.h"
#include "framework/app/App.h"
#include "gameplay/flow/BoosterMessages.h"
#include "gameplay/flow/LevelMessages.h"
#include "monetisation/ads/VideoAdsService.h"
#include "monetisation/analytics/AnalyticsWrapperService.h"
#include "monetisation/store/UIStoreConfig.h"

namespace pindra::economy {

class EconomicsApp final : public Component, public IService {
public:
    using Action = std::function<void()>;
    using Step = std::function<Task<>()>;

    struct AnsShowLoseWinStreakProgressPopup {
        bool IsSelectedClose = false; // The player chose to stay.
    };

    static constexpr auto InterRewardShowDuration = 2200ms;
    static constexpr auto WaitTimeBeforeShow = 250ms;

    struct Parts {
        Ref<App> app;
        EconomicsConfig economicsConfig;
        monetisation::UIStoreConfig uiStoreConfig;
    };

    explicit EconomicsApp(Parts parts) : _parts(std::move(parts)) {}

    EconomicsConfig& Config() { return _parts.economicsConfig; }
    const monetisation::UIStoreConfig& UIStoreConfig() const { return _parts.uiStoreConfig; }

    // The entry point calls each once: the first loads every app service, the second opens a level or the main screen.
    void Setup();
    void StartApp();

    // Starting a level.
    void StartCurrentLevel(bool isIgnoreLivesCheck);
    Task<> AsyncTryStartCurrentLevel(bool isIgnoreLivesCheck);
    void ProgressFeatureUnlockedClose() { _isProgressFeatureUnlockedClosed = true; }
    void GetUnlockedBooster() { _isGotUnlockedBooster = true; }

    // Winning. A win pays once. `actionBeforeAddCoins` may be empty.
    void WinLevel();
    void ExitWinScreenRegularReward(int completedLevelNumber, Action actionBeforeAddCoins);
    Task<bool> AsyncTryMultiplyRewardByRoulette(int selectedIndex, int completedLevelNumber, bool isSkipAds,
                                                Action actionBeforeAddCoins);
    Task<> AsyncAddCoinsAndExitWinScreen(int coinsCount, Action actionBeforeAddCoins, std::string analyticsPlacement,
                                         int completedLevelNumber);

    // Losing and leaving. With a streak at stake, the first give-up only marks the context.
    void GameKeepPlaying(std::string loseReasonId);
    void LosePopupGiveUp(LosePopupContext& context);
    void LoseLivePopupClose();
    void LoseLivePopupLeaveAndGiveUp(bool isCloseLoseLivePopup, std::string sourcePopupName);
    Task<> AsyncLoseLivePopupRestart();
    Task<AnsShowLoseWinStreakProgressPopup> AsyncTryShowLoseWinStreakProgressPopup(bool isRequestRestart);

    // Pausing and restarting.
    void GamePause();
    Task<> AsyncGamePause();
    void OnClickedSettingsHome() { _isClickedHomeOnSettingsPopup = true; }
    Task<> AsyncGameTryExit();
    Task<> AsyncGameTryRestart();
    Task<> AsyncGameRestart();
    void DebugForceNextLevel();

    // Ads. One that is asked for while another runs is refused.
    Task<monetisation::InterAdsAns> AsyncShowInterstitial(monetisation::AdsEntryConfigInter interConfig,
                                                          std::string interPlacement,
                                                          std::string rewardAnalyticsPlacement, bool isUseLoadingPopup,
                                                          bool isCompareWithPreviousLevelNumber);
    Task<monetisation::RewardAdsAns> AsyncShowRewarded(std::string placement);
    Task<> AsyncTryShowInterExitLevelThroughSettings();
    Task<> AsyncTryShowInterExitLevelThroughLosePopup();
    Task<> AsyncTryShowInterGameRestart();

    // Lives and boosters, for coins or for an ad.
    void RefillLivesPerCoins();
    Task<> AsyncRefillLivesPerAds();
    void RequestUseBooster(std::string_view boosterId);
    void RequestAcquireBooster(std::string_view boosterId);
    void AcquireBoosterPerCoins(std::string_view boosterId);
    Task<> AsyncAcquireBoosterPerAds(std::string boosterId);
    void AcquireBoosterPopupClose();

    // The main screen.
    Task<> AsyncEnterMainScreen(bool isSkipOffers, Step funcBeforeDailyOffer = {});
    Task<> AsyncHandleWinStreak(bool isForceShowWinStreakScreen);
    void WinStreakRewardCollect() { _isWinStreakRewardCollected = true; }
    void OpenSettingsPopupFromHome();

private:
    void OnCreate() override;
    void OnDestroy() override;

    void OnLevelLose(const gameplay::MessageGameLevelLose& message);
    void OnUseBoosterResponse(const gameplay::MessageUseBoosterResponse& message);
    void OnBoosterIsAvailableOnLevel(const gameplay::MessageBoosterIsAvailableOnLevel& message);

    static int LevelNumber();

    Task<bool> AsyncCheckLives();
    void OpenLoadingScreen();
    void OpenGameScreen();
    Task<> AsyncLoadCurrentLevel();
    Task<> AsyncTryShowDifficultLevelPopup();
    Task<> AsyncTryShowUnlockedProgressFeature();
    Task<> AsyncTryShowUnlockedBooster(bool isCallFromLevelStart);
    Task<> AsyncTryShowEnterLevelOffer();

    void CollectWinReward(int coinsCount, std::string_view analyticsPlacement);
    void PayUncollectedWinReward();
    void LeaveWinScreen(int completedLevelNumber);

    static bool HasLifeToLose();
    void ForfeitAttempt(std::string_view analyticsPlacement); // The streak, and a life.
    Task<> AsyncReloadLevel();
    Task<> AsyncRestartAfterInterstitial();

    template <class Answer>
    Task<Answer> AsyncShowAlone(Task<Answer> show);
    bool IsInterstitialAllowed(bool isCompareWithPreviousLevelNumber) const;
    Task<> AsyncTryShowInterAtEndOfFrame(monetisation::AdsEntryConfigInter interConfig, std::string interPlacement,
                                         std::string rewardAnalyticsPlacement);

    bool TrySpendCoins(int cost, std::string_view analyticsPlacement);
    void RefillLives(unsigned count, std::string_view analyticsPlacement);

    Task<> AsyncTryShowMainDailyOffer();
    Task<> AsyncShowOffer(std::string popupId, monetisation::Offer offer);
    Task<> AsyncPayWinStreakRewards();

    Parts _parts;
    Whereabouts _whereabouts;
    Ref<monetisation::AnalyticsWrapperService> _analytics;
    std::any _cachedUIContextGameScreen;
    std::string _boosterIdWaitingForAvailabilityMessageOnLevel;
    bool _isProgressFeatureUnlockedClosed = false;
    bool _isGotUnlockedBooster = false;
    bool _isClickedHomeOnSettingsPopup = false;
    bool _isShowingAd = false;

    bool _isWinStreakRewardCollected = false;
};

} // namespace pindra::economy
