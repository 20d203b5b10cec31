/*
 * Turns a held button into portions of currency that fly to the buildings, one building after
 * another. SpendCurrency only opens a fill; OnPhysicsStep advances it, and SendPortion pays and
 * reports to the carousel. Payment runs ahead of the pieces in flight, so the totals here count
 * what was paid, while each MetaBuilding counts what has arrived.
 */
#include "meta/view/MetaLocationView.h"

#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "meta/carousel/MetaLocationsCarousel.h"
#include "meta/config/MetaLocationsUtility.h"
#include "meta/fly/FlyInstancer_02.h"

namespace pindra::meta {

namespace {

constexpr int StepsPerPortion = 5;

// Buildings a second at full acceleration, and the acceleration gained in a second.
constexpr float FillSpeed = 0.6f;
constexpr float AccelerationGain = 0.5f;

} // namespace

void MetaLocationView::Setup(MetaLocationsCarousel& carousel, int filledCost, std::span<const int> buildingCosts,
                             const Template& finishBuildingEffect, bool isInstantBuildingsShow) {
    _carousel = carousel;
    _locationTotalCost = 0;
    for (std::size_t i = 0; i < buildingCosts.size(); ++i) {
        // at() throws if there are more costs than buildings.
        _buildings.at(i)->SetCost(buildingCosts[i]);
        _buildings[i]->SetFinishEffect(finishBuildingEffect);
        _locationTotalCost += buildingCosts[i];
    }
    FillBuildingsView(filledCost, isInstantBuildingsShow);
}

// The current building is the first that is not full, or else the last.
void MetaLocationView::FillBuildingsView(int filledCost, bool isInstantBuildingsShow) {
    // A pause left running would later move on the building index that is set here.
    _pauseAfterBuilding.Stop();
    _locationFilledCost = filledCost;

    // With three buildings of 100 and 150 filled, the shares are 100, 50 and 0: the second is
    // current and the third stays hidden.
    int remaining = filledCost;
    bool isReached = true;
    for (std::size_t i = 0; i < _buildings.size(); ++i) {
        MetaBuilding& building = *_buildings[i];
        const int share = std::clamp(remaining, 0, building.Cost());
        // Every cost must be above 0, since 0 / 0 would give NaN.
        const float fill = static_cast<float>(share) / static_cast<float>(building.Cost());
        building.SetFilledCost(share);
        building.SetFast(fill);
        building.Show(isReached, isInstantBuildingsShow);
        if (isReached) {
            _currentBuildingIndex = i;
            _buildingFilledCost = share;
            _buildingFill = fill;
        }
        remaining -= share;
        isReached = share == building.Cost();
    }
}

void MetaLocationView::SpendCurrency(int maxCurrencyCanSpend, Ref<FlyInstancer_02> flyInstancer) {
    if (!_fill && _locationFilledCost < _locationTotalCost)
        _fill = Fill{.flyInstancer = flyInstancer, .budget = maxCurrencyCanSpend};
}

void MetaLocationView::OnPhysicsStep() {
    const MetaBuilding& building = CurrentBuilding();
    // Runs without a fill too, and counts down as pieces land, not as they are paid for.
    _carousel->UpdateLocationBuildingCounter(*this, building.ShownFillPoint(), building.Cost() - building.FilledCost());
    if (!_fill || _pauseAfterBuilding.IsRunning())
        return;

    constexpr auto StepSeconds = static_cast<float>(Time::PhysicsStep.count());
    // From 0 it takes 2 seconds to reach full speed, at which a building fills in about 1.7
    // seconds. The value lives in the fill, so it carries over from one building to the next.
    _fill->acceleration = Clamp01(_fill->acceleration + StepSeconds * AccelerationGain);
    _buildingFill = Clamp01(_buildingFill + StepSeconds * FillSpeed * _fill->acceleration);
    if (_fill->steps++ % StepsPerPortion == 0)
        SendPortion();
}

void MetaLocationView::SendPortion() {
    MetaBuilding& building = CurrentBuilding();
    const int due = MetaLocationsUtility::RoundToInt(_buildingFill * static_cast<float>(building.Cost()));
    // At a cost of 80 and a fill of 0.4, 32 is due; with 25 already paid the portion is 7, or 4 if
    // only 4 is left in the budget. It is 0 while rounding yields nothing new.
    const int portion = std::clamp(std::min(due, building.Cost()) - _buildingFilledCost, 0, _fill->budget);
    if (portion > 0) {
        _fill->flyInstancer->SetTarget(_carousel->WorldToScreen(building.PointAtFill(_buildingFill)));
        _fill->flyInstancer->Fly(_buildingFill, building, portion);
    }
    // The totals are settled before the carousel is told, because that call leads to the service,
    // which may end the hold before it returns.
    _fill->budget -= portion;
    _locationFilledCost += portion;
    _buildingFilledCost += portion;

    const bool isLocationFull = _locationFilledCost >= _locationTotalCost;
    _carousel->FilledLocationCost(portion, isLocationFull);
    if (isLocationFull) {
        _fill.reset();
        AsyncCompleteLocation(building).Forget();
    }
    if (_buildingFilledCost >= building.Cost())
        _pauseAfterBuilding = CoFinishBuilding().Start();
}

Task<> MetaLocationView::CoFinishBuilding() {
    // Cleared for the next building while the index still names the old one. The running pause
    // keeps OnPhysicsStep from combining the two.
    _buildingFilledCost = 0;
    _buildingFill = 0;
    co_await Delay(1s);

    // After the last building the index stays put, and the check below keeps a finished building
    // from growing out of the ground again.
    _currentBuildingIndex = std::min(_currentBuildingIndex + 1, _buildings.size() - 1);
    if (!CurrentBuilding().IsFinished())
        CurrentBuilding().Show(true, false);
}

Task<> MetaLocationView::AsyncCompleteLocation(Ref<MetaBuilding> lastBuilding) {
    // The location is paid for, but its last pieces may still be in the air; the turn waits until
    // they have completed the building.
    while (!lastBuilding->IsFinished())
        co_await NextFrame();
    const auto turn = [this](float degrees) { Object().SetLocalRotation(EulerRotation({0, degrees, 0})); };
    Tweens::Value(*this, 0.0f, 360.0f, 1s, turn).WithEase(Ease::InSine);
}

} // namespace pindra::meta
