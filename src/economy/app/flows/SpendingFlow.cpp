/*
 * Trades coins and rewarded videos for lives and boosters, and takes a booster away once the
 * puzzle has used it. The two coin purchases here are refused while an ad is showing, and hold one
 * transaction around the price and the goods. The video purchases wait for the ad and grant only
 * on IsRewarded. RequestAcquireBooster pauses the level under its popup, and
 * AcquireBoosterPopupClose resumes it after either kind of purchase.
 */
#include "economy/app/EconomicsApp.h"
#include "economy/app/PanelNames.h"
#include "economy/app/flows/LevelPause.h"
#include "economy/boosters/BoostersService.h"
#include "economy/boosters/UIAcquireBoosterPopup.h"
#include "economy/coins/CoinsService.h"
#include "economy/lives/LivesService.h"
#include "economy/rewards/EconomicsUtility.h"
#include "engine/storage/Preferences.h"
#include "framework/ui/UI.h"
#include "monetisation/ads/AdsPlacementKey.h"
#include "monetisation/analytics/AnalyticsKeys.h"

namespace pindra::economy {

using namespace gameplay;
using namespace monetisation;

// A player who is short of coins is shown the store.
bool EconomicsApp::TrySpendCoins(int cost, std::string_view analyticsPlacement) {
    // The answer is the balance before the purchase, or nothing when it failed. With 250 coins and
    // a cost of 100 the report gets 250 and 100. The test is for a value being there, so a balance
    // of 0 is not taken for a failure.
    const std::optional<int> coinsBefore = ResolveService<CoinsService>().TrySpendCoins(cost, true);
    if (coinsBefore)
        _analytics->SpendVirtualCurrency(AnalyticsValueKey::Coins, analyticsPlacement, *coinsBefore, cost);
    return coinsBefore.has_value();
}

void EconomicsApp::RefillLivesPerCoins() {
    const LivesConfig& lives = Config().LivesConfig;
    // Opened before the coins are touched, so that the price and the lives are saved together. The
    // ad flag is tested first, since the spending itself would already take the coins.
    const Preferences::Transaction asOneWrite;
    if (!_isShowingAd && TrySpendCoins(lives.RefillCostInCoins, AnalyticsValueKey::OutOfLives))
        RefillLives(lives.RefillLivesPerCoins, AnalyticsValueKey::OutOfLivesCoins);
}

Task<> EconomicsApp::AsyncRefillLivesPerAds() {
    // Without a reward nothing is added and the popup is left as it is.
    if (const RewardAdsAns ad = co_await AsyncShowRewarded(AdsPlacementKey::RewardedLifeRecovery); ad.IsRewarded)
        RefillLives(Config().LivesConfig.RefillLivesPerAds, AnalyticsValueKey::OutOfLivesAds);
}

void EconomicsApp::RefillLives(unsigned count, std::string_view analyticsPlacement) {
    // AddLives hands back the number held before, which the report needs next to the number added.
    const int livesBefore = ResolveService<LivesService>().AddLives(count);
    _analytics->EarnVirtualCurrency(AnalyticsValueKey::Lives, analyticsPlacement, livesBefore, static_cast<int>(count));
    UI::Instance()->ClosePopup(PopupName::OutOfLivesPopup);
}

// The booster is taken only when the puzzle answers that it was used.
void EconomicsApp::RequestUseBooster(std::string_view boosterId) {
    // Only asks; the count stays as it is until OnUseBoosterResponse, so a booster that the puzzle
    // turns down is not lost.
    if (_whereabouts.IsPlaying() && ResolveService<BoostersService>().GetBoosterCount(boosterId) > 0)
        DispatchMessage(MessageUseBoosterRequest{std::string(boosterId)});
}

void EconomicsApp::OnUseBoosterResponse(const MessageUseBoosterResponse& message) {
    if (!message.isUsed)
        return;

    BoostersService& boosters = ResolveService<BoostersService>();
    // Read before the removal, because the report wants the earlier count: with 3 held it gets 3
    // before and 1 spent.
    const int countBefore = boosters.GetBoosterCount(message.boosterId);
    boosters.RemoveBooster(message.boosterId, 1);

    const std::string currency = AnalyticsValueKey::GetBoostValue(message.boosterId);
    _analytics->SpendVirtualCurrency(currency, currency, countBefore, 1);
}

void EconomicsApp::RequestAcquireBooster(std::string_view boosterId) {
    const BoosterEntryConfig* const booster = Config().BoostersConfig.Find(boosterId);
    // An id that the config does not know gives null, and then neither the pause nor the popup
    // happens.
    if (!booster || !_whereabouts.IsPlaying())
        return;

    PauseLevel();
    UI::Instance()->OpenPopup(PopupName::AcquireBoosterPopup,
                              UIAcquireBoosterPopup::UIContext{
                                  .BoosterId = booster->BoosterId,
                                  .CostInCoins = booster->CostInCoins,
                                  .IconBig = booster->IconBig,
                                  .BoosterTitle = booster->Title.Text(),
                                  .BoosterDescription = booster->Description.Text(),
                                  .CountToAcquire = booster->CountToAcquire,
                                  .IsEnabledAdsRewardedAcquire = Config().AdsConfig.RewardedAcquireBooster.IsEnabled,
                                  .AdsPlacementRewardedAcquire = AdsPlacementKey::GetBoostRewardedPlacement(boosterId),
                              });
}

void EconomicsApp::AcquireBoosterPerCoins(std::string_view boosterId) {
    const BoosterEntryConfig* const booster = Config().BoostersConfig.Find(boosterId);
    const Preferences::Transaction asOneWrite;
    // The order matters: the entry is tested before its cost is read, and the ad flag before any
    // coins go. When the spending fails, the popup stays open over the paused level.
    if (!booster || _isShowingAd || !TrySpendCoins(booster->CostInCoins, AnalyticsValueKey::GetBoostValue(boosterId)))
        return;

    EconomicsUtility::EarnBooster(boosterId, booster->CountToAcquire,
                                  AnalyticsValueKey::GetBoostPlacementValueBuy(boosterId));
    AcquireBoosterPopupClose();
}

// A video that was watched pays, even if the level ended meanwhile.
Task<> EconomicsApp::AsyncAcquireBoosterPerAds(std::string boosterId) {
    // The id is a copy because this coroutine goes on after its caller has returned. The entry's
    // pointer is used again after the ad, so the config must keep it in place that long.
    const BoosterEntryConfig* const booster = Config().BoostersConfig.Find(boosterId);
    if (!booster)
        co_return;
    const RewardAdsAns ad = co_await AsyncShowRewarded(AdsPlacementKey::GetBoostRewardedPlacement(boosterId));
    if (!ad.IsRewarded)
        co_return;

    EconomicsUtility::EarnBooster(boosterId, booster->CountToAcquire,
                                  AnalyticsValueKey::GetBoostPlacementValueBuyPerAds(boosterId));
    AcquireBoosterPopupClose();
}

void EconomicsApp::AcquireBoosterPopupClose() {
    // A video's reward can arrive after the popup has gone. Resuming then could end a pause that
    // belongs to something else, so the level is left alone.
    if (!UI::Instance()->IsPopupShown(PopupName::AcquireBoosterPopup))
        return;

    UI::Instance()->ClosePopup(PopupName::AcquireBoosterPopup);
    ResumeLevel();
}

} // namespace pindra::economy
