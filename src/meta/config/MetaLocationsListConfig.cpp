/*
 * Reads the list of locations from its own file, shares each location's cost out among its
 * buildings and tells which buildings an amount of currency would complete. `Setup` has to run
 * before `CanSpendCurrencyToBuild`, which reads the costs stored by it. `Validate` of an entry
 * works the same split out afresh, so it does not depend on `Setup`.
 */
#include "meta/config/MetaLocationsListConfig.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Json.h"
#include "meta/config/MetaLocationsUtility.h"

#include <numeric>

namespace pindra::meta {

namespace {

using MetaLocationsUtility::RoundToInt;

std::vector<int> SplitCost(int totalCost, const std::vector<float>& weights) {
    const float weightSum = std::accumulate(weights.begin(), weights.end(), 0.0f);
    // The unit is rounded before the weights multiply it: a cost of 100 over weights {1, 1, 1}
    // gives a unit of 33 and costs of 33, 33 and 34.
    const auto unit = static_cast<float>(RoundToInt(static_cast<float>(totalCost) / weightSum));

    std::vector<int> costs;
    int left = totalCost;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        // Giving the last building the remainder makes the costs add up to `totalCost`, whatever
        // the rounding did to the others.
        costs.push_back(i + 1 < weights.size() ? RoundToInt(weights[i] * unit) : left);
        left = Saturate(std::int64_t{left} - costs.back());
    }
    return costs;
}

} // namespace

void MetaLocationEntryConfig::Setup() {
    BuildingsCosts = SplitCost(TotalCost, Weights);
}

void MetaLocationEntryConfig::Validate(const JsonField& at) const {
    at["Title"].Require(Localization::HasTerm(Title.term), "a term of text/en.json");
    at["TotalCost"].Require(TotalCost > 0, "at least 1");
    at["LocationAssetReference"].Require(!LocationAssetReference.empty(), "the name of a location file");

    const JsonField weights = at["Weights"];
    weights.Require(!Weights.empty(), "a weight for each building");
    for (std::size_t i = 0; i < Weights.size(); ++i)
        weights[i].Require(Weights[i] > 0, "a number above 0");

    // Weights above 0 are not enough. A cost of 2 over three equal weights gives a unit of 1 and
    // costs of 1, 1 and 0, so the last building would be free.
    const std::vector<int> costs = SplitCost(TotalCost, Weights);
    for (std::size_t i = 0; i < costs.size(); ++i)
        weights[i].Require(costs[i] > 0, "a weight that gives the building at least 1 of TotalCost");
}

void MetaLocationsListConfig::Setup() {
    for (MetaLocationEntryConfig& location : LocationList)
        location.Setup();
}

const MetaLocationEntryConfig* MetaLocationsListConfig::GetLocationConfig(int index) const {
    return index >= 0 && index < Count() ? &LocationList[index] : nullptr;
}

ClampedLocationIndex MetaLocationsListConfig::ClampIndex(int index) const {
    // `Count()` itself is a valid result. With 3 locations, index 5 becomes 3 and is marked as
    // greater than the maximum, while index 2 stays and is marked as the maximum.
    const int clamped = std::clamp(index, 0, Count());
    return {.index = clamped, .isMaxIndex = clamped + 1 == Count(), .isGreaterThanMaxBeforeClamp = index >= Count()};
}

std::optional<AffordableBuildings>
MetaLocationsListConfig::CanSpendCurrencyToBuild(int currencyCount, int locationIndex, int filledCost) const {
    const std::vector<int>& costs = LocationList.at(locationIndex).BuildingsCosts;
    const std::int64_t reach = std::int64_t{filledCost} + currencyCount;

    AffordableBuildings affordable;
    std::int64_t completedAt = 0;
    for (int i = 0; i < std::ssize(costs); ++i) {
        completedAt += costs[i];
        // Skips buildings that `filledCost` has already paid for. With costs {10, 20, 30}, 10
        // filled and 50 to spend, the reach is 60; the buildings complete at 10, 30 and 60, so the
        // last two count and the result is {2, 2}.
        if (completedAt > filledCost && completedAt <= reach)
            affordable = {affordable.buildingsCount + 1, i};
    }
    return affordable.buildingsCount > 0 ? std::optional(affordable) : std::nullopt;
}

void MetaLocationsListConfig::ReadJson(const JsonField& field) {
    const std::filesystem::path file = Assets::Path(field.AsString());
    ReadJsonMembers(JsonField(ParseJsonFile(file), file.native()), *this);
}

void MetaLocationsListConfig::Validate(const JsonField& at) const {
    at["LocationList"].Require(!LocationList.empty(), "at least one location");
}

} // namespace pindra::meta
