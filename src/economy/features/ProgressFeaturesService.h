#pragma once

#include "economy/features/ProgressFeaturesConfig.h"
#include "economy/features/SaveDataProgressFeatures.h"
#include "framework/saves/SaveLoadService.h"
#include "gameplay/levels/LevelsSetup.h"

namespace pindra::economy {

// The way from the last feature to the next one, in levels.
struct FeatureState {
    int currentCount = 0;
    int totalCount = 0;
    std::string targetFeatureId;

    bool operator==(const FeatureState&) const = default;
};

class ProgressFeaturesService final : public Trackable, public IService, public gameplay::IFeatureSchedule {
public:
    // Sorts the configured features by level, once.
    void Load(const SaveLoadService& saveLoadService);

    // Null for an id that is not listed.
    const ProgressFeatureEntryConfig* GetProgressFeatureConfig(std::string_view featureId) const;

    // With `levelNumber` completed. Nothing once every feature is unlocked.
    std::optional<FeatureState> TryGetFeatureState(int levelNumber) const;

    // The feature whose unlock is still to be shown on this level. A level shows only its first.
    std::optional<std::string> TryGetUnlockedProgressFeature(int levelNumber) const;
    void SetLastSeenFeatureUnlockOnLevelNumber(int levelNumber);

    // The list keeps its order.
    void SetAvailableAfterLevelNumber(std::string_view featureId, int levelNumber) override;

private:
    Ref<SaveModelProgressFeatures> _model;
};

} // namespace pindra::economy
