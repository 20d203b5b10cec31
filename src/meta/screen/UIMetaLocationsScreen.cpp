/*
 * Turns each view update from the service into a state and plays the switch between two
 * controllers, while taps and presses go back to the service. `_targetState` is where the screen
 * is heading and `_currentStateController` is the one whose views are up, so they can differ
 * during a switch. `SetData` starts from `None`, so the first update brings its views in from
 * nothing. The building counter moves by its own event and is parked out of view while no location
 * is shown.
 */
#include "meta/screen/UIMetaLocationsScreen.h"

#include "economy/app/EconomicsApp.h"
#include "economy/haptics/VibrationPlaceId.h"
#include "engine/ui/Canvas.h"
#include "meta/carousel/MetaLocationsCarousel.h"
#include "meta/service/MetaLocationsService.h"

namespace pindra::meta {

namespace {

namespace Haptic = economy::VibrationPlaceId;

UIMetaLocationState StateFor(const UILocationViewData& viewData) {
    using enum UIMetaLocationState;
    // Nothing to press under the spinner: the active location's buttons come with its buildings.
    if (viewData.IsActiveLocation && !viewData.IsLocationShown)
        return None;
    // Tested before currency, so a complete location asks for no more spending even when currency
    // is left.
    if (viewData.IsActiveCompletedLocation)
        return viewData.IsLastLocation ? ActiveNoCurrency : ActiveCompleted;
    if (viewData.IsActiveLocation)
        return viewData.CanSpendCurrency ? ActiveHasCurrency : ActiveNoCurrency;
    return viewData.IsLocationLocked ? InactiveLocked : InactiveUnlocked;
}

} // namespace

// The controllers keep a reference into `_parts`, so it has to be initialised first.
UIMetaLocationsScreen::UIMetaLocationsScreen(Parts parts)
    : _parts(std::move(parts)), _stateControllers(UIMetaLocationStateController::CreateAll(_parts.views)) {}

void UIMetaLocationsScreen::SetData(const std::any& data) {
    const auto* context = std::any_cast<UIContext>(&data);
    if (!context)
        return;

    for (const auto& controller : _stateControllers)
        controller->PrepareViews();
    // Resetting the target too makes the update below start a switch for any state but `None`,
    // even the one that was up before.
    _targetState = UIMetaLocationState::None;
    _currentStateController = GetUIStateController(_targetState);
    _parts.textCurrencyCount->SetNumber(context->Currency);
    OnLocationViewUpdated(context->LocationViewData);
}

void UIMetaLocationsScreen::OnEnable() {
    _service = ResolveService<MetaLocationsService>();
    _service->EventCurrencyCountUpdated.Subscribe(WhileEnabled(),
                                                  [this](int count) { _parts.textCurrencyCount->SetNumber(count); });
    _service->EventLocationViewUpdated.Subscribe(WhileEnabled(),
                                                 std::bind_front(&UIMetaLocationsScreen::OnLocationViewUpdated, this));
    _service->LocationsCarousel().EventLocationBuildingCounterUpdated.Subscribe(
        WhileEnabled(), std::bind_front(&UIMetaLocationsScreen::OnLocationBuildingCounterUpdated, this));

    ParkBuildingCounter();
    SubscribeToButtons();
}

// Until a building of the location that is looked at places it, so that no other location's count shows.
void UIMetaLocationsScreen::ParkBuildingCounter() {
    _shownBuildingCounter.reset();
    _parts.views.buildingCounter->SetPosition(_parts.outOfViewSpot->Position());
}

void UIMetaLocationsScreen::OnDisable() {
    // The service may already be gone when the screen is disabled.
    if (IsServiceRegistered<MetaLocationsService>())
        _service->ExitMeta();
    _switch.Stop();
}

void UIMetaLocationsScreen::SubscribeToButtons() {
    const auto bind = [this](Event<>& click, void (MetaLocationsService::*action)(), const char* haptic) {
        // Captured by value, since the handler outlives this call to `bind`.
        click.Subscribe(WhileEnabled(), [this, action, haptic] {
            std::invoke(action, *_service);
            PlayHaptic(haptic);
        });
    };
    const UIMetaLocationViews& views = _parts.views;
    bind(views.buttonLocationPrevious->Clicked, &MetaLocationsService::TrySwitchToLocationPrevious,
         Haptic::ClickedSwitchMetaLocation);
    bind(views.buttonLocationNext->Clicked, &MetaLocationsService::TrySwitchToLocationNext,
         Haptic::ClickedSwitchMetaLocation);
    bind(views.buttonBackToActiveLocation->OnClick, &MetaLocationsService::TrySwitchToActiveLocation,
         Haptic::ClickedBackInMetaLocations);
    bind(views.buttonUnlockNextLocation->OnClick, &MetaLocationsService::UnlockNextLocation,
         Haptic::ClickedContinueInMetaLocations);

    views.buttonStartLevel->OnClick.Subscribe(WhileEnabled(), [] {
        PlayHaptic(Haptic::ClickedPlayLevel);
        ResolveService<economy::EconomicsApp>().StartCurrentLevel(false);
    });

    PressArea& area = *_parts.spendCurrencyArea;
    area.Pressed.Subscribe(WhileEnabled(), [this] { _service->SpendCurrencyBegin(_parts.flyInstancer); });
    area.Released.Subscribe(WhileEnabled(), [this] { _service->SpendCurrencyEnd(); });
}

void UIMetaLocationsScreen::OnLocationViewUpdated(const UILocationViewData& viewData) {
    _currentStateController->UpdateStaticViews(viewData);
    if (!viewData.IsLocationShown)
        ParkBuildingCounter();

    const UIMetaLocationState nextState = StateFor(viewData);
    // Compares with the target, not the current controller, so a repeated update during a switch
    // does not restart it.
    if (std::exchange(_targetState, nextState) == nextState)
        return;
    _switch.Stop();
    _switch = CoSwitchUIStates(nextState, viewData).Start();
}

// The view data is a copy, because the reference given to the update may be gone after the first
// wait.
Task<> UIMetaLocationsScreen::CoSwitchUIStates(UIMetaLocationState nextState, UILocationViewData viewData) {
    // After a stopped switch this is whichever controller was current then: the old one exits
    // again if its exit was cut short, and the new one exits if its entrance was.
    const UIMetaLocationState previousState = _currentStateController->State();
    _currentStateController->SetNavigationButtonsInteractable(false);
    co_await _currentStateController->CoExit(nextState);

    _currentStateController = GetUIStateController(nextState);
    co_await _currentStateController->CoEnter(previousState, viewData);
    // A stopped switch never gets here; the next one that finishes turns them on.
    _currentStateController->SetNavigationButtonsInteractable(true);
}

void UIMetaLocationsScreen::OnLocationBuildingCounterUpdated(Vec2 screenPosition, int counter) {
    _parts.views.buildingCounter->SetPosition(Canvas::Around(Object()).ScreenToWorld(screenPosition));
    // Parking empties the stored value, which differs from every number, so the next count is
    // written even if it repeats.
    if (std::exchange(_shownBuildingCounter, counter) != counter)
        _parts.textBuildingCounter->SetNumber(counter);
}

UIMetaLocationStateController& UIMetaLocationsScreen::GetUIStateController(UIMetaLocationState state) const {
    return **std::ranges::find(_stateControllers, state, &UIMetaLocationStateController::State);
}

} // namespace pindra::meta
