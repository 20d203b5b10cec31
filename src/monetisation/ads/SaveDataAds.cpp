/*
 * Relays changes of the no-ads property as the model's own event, and carries values from the
 * older preferences into the first versioned record.
 */
#include "monetisation/ads/SaveDataAds.h"

#include "engine/storage/Preferences.h"

namespace pindra::monetisation {

SaveModelAds::SaveModelAds(IDataManager& dataManager) : SaveModelVersioned(dataManager) {
    Data().IsNoAdsActivated.ValueChanged.Subscribe(*this,
                                                   [this] { EventIsNoAdsActivatedUpdated.Raise(IsNoAdsActivated()); });
}

void VersionConverterAdsNullToV0::UpgradeProperties(Json& record) const {
    using namespace SavesOldKey;
    // A missing key leaves the record as it was. A stored 1 becomes true, and 0 or less becomes
    // false.
    if (Preferences::HasKey(IsNoAdsActivatedKey))
        ChangeReactiveValue(record, IsNoAdsActivatedKey, Preferences::GetInt(IsNoAdsActivatedKey) > 0);
    CopyOlderInt(record, AdsPassedDelayInSecKey);
}

} // namespace pindra::monetisation
