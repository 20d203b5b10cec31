#pragma once

#include "framework/saves/SaveModel.h"
#include "framework/saves/versions/VersionConverter.h"

namespace pindra::monetisation {

struct SaveDataAds : SaveDataVersioned {
    std::string_view SaveKey() const override { return SaveDataKey::SaveDataAds; }

    // No interstitials and no banner. Rewarded videos stay.
    ReactivePropertyBool IsNoAdsActivated;

    // The time of play that counts towards the first interstitial.
    ReactivePropertyInt AdsPassedDelayInSec;
};
BOOST_DESCRIBE_STRUCT(SaveDataAds, (), (IsNoAdsActivated, AdsPassedDelayInSec))

class SaveModelAds final : public SaveModelVersioned<SaveDataAds> {
public:
    // With the new value, after it was saved.
    Event<bool> EventIsNoAdsActivatedUpdated;

    explicit SaveModelAds(IDataManager& dataManager);

    bool IsNoAdsActivated() const { return Data().IsNoAdsActivated.Value(); }
};

class VersionConverterAdsNullToV0 final : public VersionConverterMockNullToV0 {
    void UpgradeProperties(Json& record) const override;
};

} // namespace pindra::monetisation
