/*
 * Reads the interstitial timeout from JSON, asks for its live value by message, and draws a random
 * reward from a pool.
 */
#include "monetisation/ads/AdsConfig.h"

#include "economy/config/ConfigAsset.h"
#include "engine/assets/Json.h"
#include "engine/core/Random.h"
#include "framework/messages/MessageManager.h"
#include "gameplay/remote_config/RemoteConfigMessages.h"

namespace pindra::monetisation {

namespace {

// The member names are the JSON keys, so renaming one changes the format that is read.
struct StoredTimeout {
    int DefaultValue = 0;
    economy::ConfigAsset<ValueProviderInt, InterstitialAdsDelayConfigPindra> Provider;
};
BOOST_DESCRIBE_STRUCT(StoredTimeout, (), (DefaultValue, Provider))

} // namespace

int InterstitialAdsDelayConfigPindra::GetValue() const {
    // The answer arrives through the callback. If none has come by the time the dispatch returns,
    // the previous value is returned, 45 at first.
    DispatchMessage(
        gameplay::RequestRemoteConfigForInterstitialDelayMessage{[this](int seconds) { _delay = seconds; }});
    return _delay;
}

void InterstitialTimeoutConfig::ReadJson(const JsonField& field) {
    const auto stored = engine::ReadJson<StoredTimeout>(field);
    defaultValue = stored.DefaultValue;
    provider = stored.Provider.asset;
}

// The pointer leads into RewardsPool, so it holds only while this config lives and its pool is
// unchanged.
const economy::RewardConfig* AdsEntryConfigInter::TryGetReward() const {
    return RewardsPool.empty() ? nullptr : &RewardsPool[Random::Range(0, static_cast<int>(RewardsPool.size()))];
}

} // namespace pindra::monetisation
