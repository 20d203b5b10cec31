/*
 * While the button is held, physics steps gather speed and raise the fill, and every few steps
 * send a flying piece that carries this fill to the building. The money label drops when a piece
 * is sent, while the rest counter follows the fill of the building itself. A full building blocks
 * further filling for a second, and then the next building or platform is taken.
 */
#include "meta/prototype/Meta_Button.h"

#include "engine/async/Wait.h"
#include "engine/core/Time.h"
#include "meta/config/MetaLocationsUtility.h"

namespace pindra::meta {
namespace {

constexpr float StartAcceleration = 0.1f;
constexpr float AccelerationGain = 0.5f; // In a second.

int ShareOfCost(const MetaBuilding& building, float share) {
    return MetaLocationsUtility::RoundToInt(share * static_cast<float>(building.Cost()));
}

} // namespace

void Meta_Button::OnStart() {
    _parts.locations->ChangeStarted.Subscribe(*this, [this] { _parts.progressRestCounter->SetActive(false); });
    _parts.locations->PlatformChanged.Subscribe(this, &Meta_Button::TakeBuilding);
    TakeBuilding();
}

void Meta_Button::Set(int platformIndex, int buildingIndex, float fill) {
    if (platformIndex < 0 || platformIndex >= _parts.locations->PlatformCount() || buildingIndex < 0 ||
        buildingIndex >= Meta_Platform::BuildingCount)
        return;

    // A finish that is still waiting would otherwise advance the index set here.
    _finishing.Stop();
    _parts.locations->Reset(platformIndex);
    for (int i = 0; i < buildingIndex; ++i)
        _parts.locations->CurrentPlatform().buildings[i]->SetFast(1);

    _buildingIndex = buildingIndex;
    _fill = Clamp01(fill);
    TakeBuilding();
    _building->SetFast(_fill);
}

void Meta_Button::OnPointerDown(const PointerEvent&) {
    _steps = 0;
    _isHeld = true;
    _acceleration = StartAcceleration;
}

void Meta_Button::OnPhysicsStep() {
    if (_isHeld && !_parts.locations->IsAnim()) {
        constexpr auto StepSeconds = static_cast<float>(Time::PhysicsStep.count());
        // From 0.1 at the press, a gain of 0.5 a second reaches full speed after 1.8 seconds.
        _acceleration = Clamp01(_acceleration + StepSeconds * AccelerationGain);
        _fill = Clamp01(_fill + StepSeconds * _parts.fillSpeed * _acceleration);
        // The first filling step of a press always sends a piece; with a delay of 5, steps 0, 5
        // and 10 do. A fill that reaches 1 between them waits for the next one.
        if (_steps++ % _parts.hammerDelay == 0)
            SendPiece();
    }
    PlaceRestCounter();
}

void Meta_Button::OnFrame() {
    _parts.moneyText->SetNumber(_parts.money - _spentOnCurrent - _spentOnFinished);
}

void Meta_Button::TakeBuilding() {
    _building = _parts.locations->CurrentPlatform().buildings.at(_buildingIndex);
    _building->SetFinishEffect(_parts.finishEffect);
    _parts.progressRestCounter->SetActive(true);
    PlaceRestCounter();
}

void Meta_Button::SendPiece() {
    // A building celebrates once its cost has arrived, so the last piece carries all of it.
    const bool isLast = _fill >= 1;
    _parts.flyInstancer->SetTarget(_parts.perspectiveCamera->WorldToScreenPoint(_building->PointAtFill(_fill)));
    _parts.flyInstancer->Fly(_fill, *_building, isLast ? _building->Cost() : 0);

    // Worked out from the whole fill instead of added up piece by piece, so rounding errors do not
    // pile up.
    _spentOnCurrent = ShareOfCost(*_building, _fill);
    if (isLast) {
        _spentOnFinished += std::exchange(_spentOnCurrent, 0);
        _fill = 0;
        _finishing = CoFinishBuilding().Start();
    }
}

void Meta_Button::PlaceRestCounter() const {
    const Vec2 point = _parts.perspectiveCamera->WorldToScreenPoint(_building->ShownFillPoint());
    _parts.progressRestCounter->SetPosition({point, 0});
    _parts.progressRestCounterText->SetNumber(ShareOfCost(*_building, 1 - _building->Fill()));
}

Task<> Meta_Button::CoFinishBuilding() {
    _parts.locations->SetAnim(true);
    co_await Delay(1s);
    _parts.locations->SetAnim(false);

    _buildingIndex = (_buildingIndex + 1) % Meta_Platform::BuildingCount;
    // The index runs 0, 1, 2 and back to 0, where `PlatformChanged` calls `TakeBuilding` later,
    // once the new platform is current.
    if (_buildingIndex == 0)
        _parts.locations->ChangePlatform();
    else
        TakeBuilding();
}

} // namespace pindra::meta
