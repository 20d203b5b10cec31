/*
 * Records a win, pays its coins and chooses where the player goes next. WinLevel saves the win
 * with a mark for its unpaid coins and opens the win screen. The regular and the roulette reward
 * meet in AsyncAddCoinsAndExitWinScreen, which moves the place to WinScreenPaid so that only the
 * first of them pays. CollectWinReward adds the coins and removes the mark as one write, and
 * PayUncollectedWinReward settles a mark still found later. LeaveWinScreen ends the flow.
 */
#include "economy/app/EconomicsApp.h"
#include "economy/app/PanelNames.h"
#include "economy/coins/CoinsService.h"
#include "economy/lives/LivesService.h"
#include "economy/progress/ProgressLevelService.h"
#include "economy/win/UIWinScreen.h"
#include "engine/storage/Preferences.h"
#include "framework/messages/MessageManager.h"
#include "framework/ui/UI.h"
#include "meta/currency/MetaCurrencyService.h"
#include "meta/service/MetaLocationsService.h"
#include "monetisation/ads/BannerAdsService.h"
#include "monetisation/analytics/AnalyticsKeys.h"
#include "monetisation/store/StoreService.h"

namespace pindra::economy {

using namespace monetisation;

namespace {

// For the coins to fly into the counter.
constexpr auto CoinEffectTime = 1850ms;

// The level whose win screen has not paid yet. Saved with the win, and taken with the coins.
constexpr char UncollectedWinKey[] = "UncollectedWinLevelNumber";

// True once for each building that has become affordable.
bool TrySeeNewBuildingToComplete() {
    auto& locations = ResolveService<meta::MetaLocationsService>();
    // With nothing affordable the second call is not made. Otherwise it notes the building as
    // seen, so asking uses up the answer; call this only where a true will be acted on.
    const std::optional<meta::AffordableBuildings> affordable = locations.CanShowNotificator();
    return affordable && locations.TrySeeLastBuildingToComplete(affordable->lastBuildingIndexThatCanBeCompleted);
}

} // namespace

void EconomicsApp::WinLevel() {
    if (!_whereabouts.IsInLevel())
        return;

    _whereabouts.MoveTo(Place::WinScreen);
    ResolveService<BannerAdsService>().HideBanner();

    // Taken before IncrementLevel moves the progress on. After a win at level 12 the mark, the
    // offers, the meta reward and the win screen all get 12.
    const int completed = LevelNumber();
    {
        // The report goes out once the level has moved on, and names the level won.
        const Preferences::Transaction asOneWrite;
        _analytics->GameCompleteLevel();
        // Written in the same transaction as the new level number, so a saved win always has its
        // mark until the coins are paid.
        Preferences::SetInt(UncollectedWinKey, completed);
        ResolveService<StoreService>().Offers().OffersEnterLevel().HandleCompletedLevel(completed);
        ResolveService<ProgressLevelService>().IncrementLevel();
        ResolveService<meta::MetaCurrencyService>().TryAddMetaCurrencyReward(completed);
    }

    // The first limit is inclusive, the second exclusive. If the roulette shows from 5 and ads are
    // asked for from 8, a win at 4 has no roulette, 5 to 7 multiply for free, and 8 needs a video.
    const WinConfig& win = Config().WinConfig;
    UI::Instance()->OpenScreen(ScreenName::WinScreen,
                               UIWinScreen::UIContext{
                                   .CompletedLevelNumber = completed,
                                   .WinConfig = win,
                                   .IsShowRouletteContent = Config().AdsConfig.RewardedMultiplyByRoulette.IsEnabled &&
                                                            completed >= win.MinCompletedLevelNumberToShowRoulette,
                                   .AdsPlacementRewardedMultiply = AdsPlacementKey::RewardedWinGetXCoins,
                                   .IsFreeMultiply = completed < win.MinCompletedLevelNumberToMultiplyPerAds,
                               });
    DispatchMessage(gameplay::MessageRequestGameLevelUnLoad{});
}

void EconomicsApp::ExitWinScreenRegularReward(int completedLevelNumber, Action actionBeforeAddCoins) {
    AsyncAddCoinsAndExitWinScreen(Config().WinConfig.GetCoinsRegularReward(completedLevelNumber),
                                  std::move(actionBeforeAddCoins), AnalyticsValueKey::LevelCompleted,
                                  completedLevelNumber)
        .Forget();
}

Task<bool> EconomicsApp::AsyncTryMultiplyRewardByRoulette(int selectedIndex, int completedLevelNumber, bool isSkipAds,
                                                          Action actionBeforeAddCoins) {
    if (!_whereabouts.IsAt(Place::WinScreen))
        co_return false;
    // Starts out as rewarded, so that skipping the ad leads straight to the payment.
    RewardAdsAns ad{.IsRewarded = true};
    if (!isSkipAds)
        ad = co_await AsyncShowRewarded(AdsPlacementKey::RewardedWinGetXCoins);
    // The place is still WinScreen after a refused or failed video, so the regular reward can be
    // taken instead.
    if (!ad.IsRewarded)
        co_return false;

    AsyncAddCoinsAndExitWinScreen(Config().WinConfig.GetRouletteSectorValueInCoins(selectedIndex, completedLevelNumber),
                                  std::move(actionBeforeAddCoins), AnalyticsValueKey::WinGetXCoins,
                                  completedLevelNumber)
        .Forget();
    // Tells the caller that the payment was handed on; the coin effect and the ad after it are not
    // waited for.
    co_return true;
}

Task<> EconomicsApp::AsyncAddCoinsAndExitWinScreen(int coinsCount, Action actionBeforeAddCoins,
                                                   std::string analyticsPlacement, int completedLevelNumber) {
    if (!_whereabouts.IsAt(Place::WinScreen))
        co_return;
    // Moved before the first wait, so a second click, or a video that ends later, fails the test
    // above and adds no coins.
    _whereabouts.MoveTo(Place::WinScreenPaid);

    if (actionBeforeAddCoins)
        actionBeforeAddCoins();
    // Paid before the delay and the ad, so closing the game during either does not cost the player
    // the coins.
    CollectWinReward(coinsCount, analyticsPlacement);
    co_await _whereabouts.AsyncDelay(CoinEffectTime);

    if (const AdsEntryConfigInter& inter = Config().AdsConfig.InterAfterWinScreen; inter.IsEnabled) {
        co_await AsyncShowInterstitial(inter, AdsPlacementKey::InterWin, AnalyticsValueKey::InterRewardWinScreen, true,
                                       true);
    }
    LeaveWinScreen(completedLevelNumber);
}

void EconomicsApp::CollectWinReward(int coinsCount, std::string_view analyticsPlacement) {
    // Split into two writes, a stop between them could pay the same win twice or not at all.
    const Preferences::Transaction coinsAndTheirMark;
    const int coinsBefore = ResolveService<CoinsService>().AddCoins(coinsCount);
    Preferences::DeleteKey(UncollectedWinKey);
    _analytics->EarnVirtualCurrency(AnalyticsValueKey::Coins, analyticsPlacement, coinsBefore, coinsCount, true);
}

// The player saw the coins of a win that the game was closed on: its regular reward comes at the next start, as a
// purchase that arrives late does.
void EconomicsApp::PayUncollectedWinReward() {
    // The mark is gone once CollectWinReward has run, so a later call pays nothing more.
    if (!Preferences::HasKey(UncollectedWinKey))
        return;
    const int completed = Preferences::GetInt(UncollectedWinKey);
    CollectWinReward(Config().WinConfig.GetCoinsRegularReward(completed), AnalyticsValueKey::LevelCompleted);
    ResolveService<StoreService>().ShowMessagePopup(PurchaseResultMessageType::PurchaseSuccess);
}

// The first levels follow one another. Later, the player is taken out of them only when there is something to see.
void EconomicsApp::LeaveWinScreen(int completedLevelNumber) {
    const int lastOfFirstLevels = Config().ProgressLevelConfig.ShowMainScreenAfterWinFromCompletedLeveNumber;
    const WinStreakConfig& streak = Config().WinStreakConfig;
    // True for a single win: with the streak enabled from level 10, only the win at 9 matches. The
    // wider type keeps the addition from overflowing at the largest int.
    const bool isStreakNew =
        streak.IsWinStreakFlowEnabled && std::int64_t{completedLevelNumber} + 1 == streak.EnableFromLevelNumber;
    const bool hasLives = ResolveService<LivesService>().Lives() > 0;

    _whereabouts.MoveTo(Place::Menus);
    // With the limit at 3, a win at 3 enters the meta whatever the lives. A win at 2 starts the
    // next level if a life is left, and otherwise opens the main screen. A win at 4 opens the main
    // screen for a new streak, a new building or no lives, and else starts the next level. The
    // building is asked about late, so that its one-time answer is not used up by a win that
    // another test has already decided.
    if (completedLevelNumber == lastOfFirstLevels)
        ResolveService<meta::MetaLocationsService>().EnterMeta();
    else if (hasLives && completedLevelNumber < lastOfFirstLevels)
        StartCurrentLevel(true); // NOLINT(bugprone-branch-clone): the order of the tests below matters.
    else if (isStreakNew || TrySeeNewBuildingToComplete() || !hasLives)
        AsyncEnterMainScreen(false).Forget();
    else
        StartCurrentLevel(true);
}

} // namespace pindra::economy
