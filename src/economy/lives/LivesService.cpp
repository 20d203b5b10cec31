/*
 * Keeps the saved count of lives between zero and the configured maximum and decides whether a
 * level may start. Changes made by adding or removing lives go to the saved record first, then to
 * the refill timer, which reads the new count to decide whether to run. The timer calls back into
 * the same methods when a period ends, so paid, lost and refilled lives share one path. Load must
 * come before any other use, as it sets the references the rest relies on.
 */
#include "economy/lives/LivesService.h"

#include "economy/app/PanelNames.h"
#include "economy/config/EconomicsConfig.h"
#include "economy/lives/OutOfLivesPopupContext.h"
#include "engine/core/Saturate.h"
#include "engine/storage/Preferences.h"
#include "framework/messages/MessageManager.h"
#include "framework/ui/UI.h"
#include "gameplay/flow/LevelMessages.h"
#include "monetisation/ads/AdsPlacementKey.h"
#include "monetisation/analytics/AnalyticsKeys.h"

namespace pindra::economy {

using namespace gameplay;
using namespace monetisation;

void LivesService::Load(IDateTimeService& dateTimeService, AnalyticsWrapperService& analyticsService,
                        const SaveLoadService& saveLoadService) {
    _analytics = analyticsService;
    _model = saveLoadService.GetSaveModel<SaveModelLives>();
    // Subscribed before the count is set below, so listeners already present hear of the starting
    // value too.
    _model->Data().Lives.ValueChanged.Subscribe(_whileLoaded, [this] { EventLivesUpdated.Raise(Lives()); });
    if (Lives() == SaveDataLives::NeverSet)
        SetLives(Config().InitialLivesCount);
    else
        SetLives(std::clamp(Lives(), 0, Config().MaxLivesCount)); // The maximum may have been lowered since.

    // Comes after the count is in range: the timer compares it with the maximum and may pay out
    // lives at once.
    _timer.Initialize(*this, dateTimeService, analyticsService, *_model);
    TrackFirstAction();
}

// A load and a restart both clear the flag, so an action in one attempt does not count for the
// next.
void LivesService::TrackFirstAction() {
    const auto note = [this](bool isPerformed) {
        return [this, isPerformed](const auto&) { _isFirstActionOnLevelPerformed = isPerformed; };
    };
    RegisterHandler<MessageGameLevelLoadCompleted>(_whileLoaded, note(false));
    RegisterHandler<MessageGameLevelRestartCompleted>(_whileLoaded, note(false));
    RegisterHandler<MessageGamePerformedFirstActionOnLevel>(_whileLoaded, note(true));
}

const LivesConfig& LivesService::Config() const {
    return EconomicsConfig::Current().LivesConfig;
}

int LivesService::AddLives(unsigned value) {
    const Preferences::Transaction countAndTimer;
    const int before = Lives();
    // The sum saturates before the clamp, so a huge value cannot wrap round. With 4 lives, a
    // maximum of 5 and 3 added, the count becomes 5 and the method returns 4.
    SetLives(std::clamp(SaturatingAdd(before, value), 0, Config().MaxLivesCount));
    _timer.TryCancelRefillTimer();
    _timer.EventRefillToMaxStateUpdated.Raise();
    return before;
}

void LivesService::RemoveLives(unsigned value) {
    const Preferences::Transaction countAndTimer;
    SetLives(SubtractToZero(Lives(), value));
    // Must follow the new count, as no timer starts while lives are full. One that already runs
    // keeps its end time.
    _timer.TryStartRefillTimer();
    _timer.EventRefillToMaxStateUpdated.Raise();
}

void LivesService::CheckInfinityOrRemoveLives(unsigned value, std::string_view analyticsPlacement) {
    if (_timer.IsInfinityActive())
        return;
    const int before = Lives();
    RemoveLives(value);

    // With no life left, nothing was spent and nothing is reported.
    if (const int spent = before - Lives(); spent > 0)
        _analytics->SpendVirtualCurrency(AnalyticsValueKey::Lives, analyticsPlacement, before, spent);
}

bool LivesService::CanRemoveLivesByFirstActionOnLevel() const {
    return !Config().IsWaitForFirstActionOnLevel || _isFirstActionOnLevelPerformed;
}

bool LivesService::CheckLives(bool isShowPopupIfNoLives) const {
    if (Lives() > 0)
        return true;
    if (isShowPopupIfNoLives) {
        const OutOfLivesPopupContext context{
            .RefillCostInCoins = Config().RefillCostInCoins,
            .RefillLivesPerCoins = Config().RefillLivesPerCoins,
            .RefillLivesPerAds = Config().RefillLivesPerAds,
            .IsEnabledAdsRewardedRefill = EconomicsConfig::Current().AdsConfig.RewardedRefillLives.IsEnabled,
            .AdsPlacementRewardedRefill = AdsPlacementKey::RewardedLifeRecovery,
        };
        UI::Instance()->OpenPopup(PopupName::OutOfLivesPopup, context);
    }
    return false;
}

Task<bool> LivesService::AsyncCheckLives() {
    if (_timer.IsInfinityActive() || CheckLives(true))
        co_return true;

    bool isClosed = false;
    // The handler refers to a local of this coroutine, and the subscription is a later local, so
    // it ends first. Once set, the flag stays set whatever other popup closes.
    const Subscription closing = UI::Instance()->OnPopupClosed.Subscribe(
        [&isClosed](const std::string& id) { isClosed |= id == PopupName::OutOfLivesPopup; });
    while (!isClosed)
        co_await NextFrame();

    // Asked afresh, since lives or infinite lives may have come while the popup was open. Passing
    // false keeps it from opening again.
    co_return _timer.IsInfinityActive() || CheckLives(false);
}

} // namespace pindra::economy
