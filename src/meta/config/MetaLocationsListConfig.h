#pragma once

#include "engine/assets/Localization.h"
#include "meta/config/BackgroundGradient.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace pindra::meta {

struct MetaLocationEntryConfig {
    static constexpr std::array RequiredFields{"Title", "TotalCost", "Weights", "LocationAssetReference"};

    // Shares `TotalCost` out among the buildings. The last one takes what rounding leaves.
    void Setup();

    void Validate(const JsonField& at) const;

    // The term is also the location's id in analytics.
    LocalizedString Title;
    int TotalCost = 0;

    // One to a building, in the order in which they are built.
    std::vector<float> Weights;
    std::optional<BackgroundGradient> BackgroundMaterial;

    // The diorama's file beneath assets/.
    std::string LocationAssetReference;

    // From `Setup`.
    std::vector<int> BuildingsCosts;
};
BOOST_DESCRIBE_STRUCT(MetaLocationEntryConfig, (),
                      (Title, TotalCost, Weights, BackgroundMaterial, LocationAssetReference))

struct ClampedLocationIndex {
    // Up to the number of locations, which stands for the coming-soon slot behind the last.
    int index = 0;
    bool isMaxIndex = false;
    bool isGreaterThanMaxBeforeClamp = false;
};

// The unbroken run of buildings, from the one in progress, that some currency would complete.
struct AffordableBuildings {
    int buildingsCount = 0;
    int lastBuildingIndexThatCanBeCompleted = -1;

    bool operator==(const AffordableBuildings&) const = default;
};

// The locations in the order of play. A location's index is its identity in the saved progress.
struct MetaLocationsListConfig {
    void Setup();

    int Count() const { return static_cast<int>(LocationList.size()); }

    // Null outside the list.
    const MetaLocationEntryConfig* GetLocationConfig(int index) const;

    ClampedLocationIndex ClampIndex(int index) const;

    // Nothing when not even one building would be completed.
    std::optional<AffordableBuildings> CanSpendCurrencyToBuild(int currencyCount, int locationIndex,
                                                               int filledCost) const;

    // The field names the list's own file beneath assets/.
    void ReadJson(const JsonField& field);
    void Validate(const JsonField& at) const;

    std::vector<MetaLocationEntryConfig> LocationList;
};
BOOST_DESCRIBE_STRUCT(MetaLocationsListConfig, (), (LocationList))

} // namespace pindra::meta
