#pragma once

#include "meta/view/MetaBuilding.h"

#include <optional>
#include <span>

namespace pindra::meta {

class FlyInstancer_02;
class MetaLocationsCarousel;

// The 3D side of building. While it fills, it takes a portion of currency every few physics steps, reports it to the
// carousel and sends it flying to the current building. The accounts run ahead of the picture: a portion counts when
// it leaves, and the building shows it when it arrives.
class MetaLocationView final : public Component {
public:
    // In the order in which they are built.
    explicit MetaLocationView(std::vector<Ref<MetaBuilding>> buildings) : _buildings(std::move(buildings)) {}

    // Takes one cost to a building.
    void Setup(MetaLocationsCarousel& carousel, int filledCost, std::span<const int> buildingCosts,
               const Template& finishBuildingEffect, bool isInstantBuildingsShow);

    void ForceSetFilledCost(int filledCost) { FillBuildingsView(filledCost, true); }

    // Does nothing while it fills, or once the location is full.
    void SpendCurrency(int maxCurrencyCanSpend, Ref<FlyInstancer_02> flyInstancer);
    void SpendCurrencyEnd() { _fill.reset(); }

private:
    struct Fill {
        Ref<FlyInstancer_02> flyInstancer;
        int budget = 0;
        int steps = 0;
        float acceleration = 0.1f;
    };

    void OnPhysicsStep() override;

    MetaBuilding& CurrentBuilding() const { return *_buildings.at(_currentBuildingIndex); }
    void FillBuildingsView(int filledCost, bool isInstantBuildingsShow);
    void SendPortion();
    Task<> CoFinishBuilding();
    Task<> AsyncCompleteLocation(Ref<MetaBuilding> lastBuilding);

    std::vector<Ref<MetaBuilding>> _buildings;
    Ref<MetaLocationsCarousel> _carousel;
    int _locationFilledCost = 0;
    int _locationTotalCost = 0;

    std::size_t _currentBuildingIndex = 0;
    int _buildingFilledCost = 0;
    float _buildingFill = 0; // From 0 to 1.

    std::optional<Fill> _fill;
    TaskHandle _pauseAfterBuilding;
};

} // namespace pindra::meta
