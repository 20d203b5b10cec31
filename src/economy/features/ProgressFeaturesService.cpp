/*
 * Works out which mechanic comes next and which unlock is still to be shown, from the configured
 * list and one saved level number. `Load` has to run first: it fetches the save model and sorts
 * the list, and the search for the next feature relies on that order. Reading and saving what was
 * seen both shift the level by one, so that it compares with `AvailableAfterLevelNumber`.
 */
#include "economy/features/ProgressFeaturesService.h"

#include "economy/config/EconomicsConfig.h"
#include "engine/core/Saturate.h"

#include <map>

namespace pindra::economy {

namespace {

std::vector<ProgressFeatureEntryConfig>& Features() {
    // This is the list inside the live configuration, not a copy, so sorting or changing it here
    // shows wherever the configuration is read.
    return EconomicsConfig::Current().ProgressFeaturesConfig.ProgressFeatureList;
}

ProgressFeatureEntryConfig* FindFeature(std::string_view featureId) {
    const auto feature = std::ranges::find(Features(), featureId, &ProgressFeatureEntryConfig::FeatureId);
    return feature == Features().end() ? nullptr : &*feature;
}

// Level 5 gives 4, the level after which a feature shown on level 5 becomes available. The
// saturating addition keeps the smallest int from overflowing.
int ConvertToUnlockSeenCheck(int levelNumber) {
    return SaturatingAdd(levelNumber, -1);
}

} // namespace

void ProgressFeaturesService::Load(const SaveLoadService& saveLoadService) {
    _model = saveLoadService.GetSaveModel<SaveModelProgressFeatures>();

    // Features of the same level keep their order.
    std::multimap<int, ProgressFeatureEntryConfig> byLevel;
    // The entries are copied before the sorted result is written back over the same list.
    for (const ProgressFeatureEntryConfig& feature : Features())
        byLevel.emplace(feature.AvailableAfterLevelNumber, feature);
    std::ranges::transform(byLevel, Features().begin(), [](const auto& entry) { return entry.second; });
}

const ProgressFeatureEntryConfig* ProgressFeaturesService::GetProgressFeatureConfig(std::string_view featureId) const {
    return FindFeature(featureId);
}

std::optional<FeatureState> ProgressFeaturesService::TryGetFeatureState(int levelNumber) const {
    int previous = 0;
    for (const ProgressFeatureEntryConfig& feature : Features()) {
        // With features at 5 and 12, level 5 gives 5 of 5 for the first, and level 6 gives 1 of 7
        // for the second.
        if (feature.AvailableAfterLevelNumber >= levelNumber)
            return FeatureState{levelNumber - previous, feature.AvailableAfterLevelNumber - previous,
                                feature.FeatureId};
        previous = feature.AvailableAfterLevelNumber;
    }
    return std::nullopt;
}

std::optional<std::string> ProgressFeaturesService::TryGetUnlockedProgressFeature(int levelNumber) const {
    const int completed = ConvertToUnlockSeenCheck(levelNumber);
    const auto feature =
        std::ranges::find(Features(), completed, &ProgressFeatureEntryConfig::AvailableAfterLevelNumber);
    // The saved number covers lower levels too: after an unlock shown on level 9, which saves 8,
    // level 5 shows none.
    if (_model->Data().LastSeenFeatureUnlockOnLevelNumber.Value() >= completed || feature == Features().end())
        return std::nullopt;
    return feature->FeatureId;
}

void ProgressFeaturesService::SetLastSeenFeatureUnlockOnLevelNumber(int levelNumber) {
    _model->Data().LastSeenFeatureUnlockOnLevelNumber.SetValue(ConvertToUnlockSeenCheck(levelNumber));
}

void ProgressFeaturesService::SetAvailableAfterLevelNumber(std::string_view featureId, int levelNumber) {
    // An id that is not listed changes nothing.
    if (ProgressFeatureEntryConfig* const feature = FindFeature(featureId))
        feature->AvailableAfterLevelNumber = levelNumber;
}

} // namespace pindra::economy
