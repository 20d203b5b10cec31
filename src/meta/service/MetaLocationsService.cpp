/*
 * Keeps the saved progress, the carousel and the screen's data in step. A hold works on copies of
 * the balance and the fill: SpendCurrencyBegin takes them, OnFilledLocationCost moves each
 * reported portion between them, and SpendCurrencyEnd writes them back. Whatever changes the
 * location or leaves it ends the hold first, through InterruptHold. The view data is a snapshot,
 * so FillViewData has to run again after a change to the carousel, the record or the balance and
 * before the snapshot is raised. Load comes before all else, because the other methods use the
 * model, the carousel and the currency service without a check.
 */
#include "meta/service/MetaLocationsService.h"

#include "economy/app/PanelNames.h"
#include "economy/config/EconomicsConfig.h"
#include "economy/haptics/VibrationPlaceId.h"
#include "economy/progress/ProgressLevelService.h"
#include "engine/storage/Preferences.h"
#include "framework/messages/MessageManager.h"
#include "framework/ui/UI.h"
#include "meta/carousel/MetaLocationsCarousel.h"
#include "meta/config/MetaLocationsUtility.h"
#include "meta/fly/FlyInstancer_02.h"
#include "meta/service/MetaLocationsMessages.h"
#include "monetisation/analytics/AnalyticsWrapperService.h"

namespace pindra::meta {

namespace {

// Not const, because Load runs Setup on the list inside it.
MetaLocationsConfig& Config() {
    return economy::EconomicsConfig::Current().MetaLocationsConfig;
}

const MetaLocationsListConfig& Locations() {
    return Config().LocationListConfig;
}

monetisation::AnalyticsWrapperService& Analytics() {
    return ResolveService<monetisation::AnalyticsWrapperService>();
}

} // namespace

void MetaLocationsService::Load() {
    Config().LocationListConfig.Setup();
    _model = ResolveService<SaveLoadService>().GetSaveModel<SaveModelMetaLocations>();
    // Needs the list set up and the model resolved, and must precede the preload, which picks its
    // locations by the saved active index.
    ClampSavedProgress();

    _carousel = Object().GetComponentInChildren<MetaLocationsCarousel>();
    _carousel->PreLoadEssentialLocations(GetEssentialLocationConfigs());
    // A location can appear after the switch to it has raised its view data with IsLocationShown
    // false. Filling the data again is what then lets CanSpendCurrency turn true.
    _carousel->EventLocationShown.Subscribe(_whileLoaded, [this] {
        FillViewData();
        EventLocationViewUpdated.Raise(_viewData);
    });

    _currency = ResolveService<MetaCurrencyService>();
    _currency->EventMetaCurrencyUpdated.Subscribe(_whileLoaded, [this](int value) { OnMetaCurrencyUpdated(value); });
    // Last, so that whoever resolves the service finds its model, carousel and currency already
    // set.
    RegisterService<MetaLocationsService>(*this);
}

void MetaLocationsService::UnLoad() {
    UnRegisterService<MetaLocationsService>();
    _whileLoaded.Reset();
    _whileHeld.Reset();
    _hold.reset();
}

// The list may have been shortened, or a location made cheaper, since the record was written.
void MetaLocationsService::ClampSavedProgress() {
    SaveDataMetaLocations& saved = Saved();
    // std::clamp needs an upper bound that is not below the lower one, so the list must hold at
    // least one location.
    const int index = std::clamp(saved.ActiveLocationIndex.Value(), 0, Locations().Count() - 1);
    const MetaLocationEntryConfig& location = Locations().LocationList[index];
    saved.ActiveLocationIndex.SetValue(index);
    // The bound is the cost of the location at the clamped index. A saved 500 against a cost of
    // 300 becomes 300, which counts as completed.
    saved.ActiveFilledCost.SetValue(std::clamp(saved.ActiveFilledCost.Value(), 0, location.TotalCost));
    saved.LastSeenBuildingIndexToComplete.SetValue(std::clamp(saved.LastSeenBuildingIndexToComplete.Value(),
                                                              SaveDataMetaLocations::NoBuilding,
                                                              static_cast<int>(location.Weights.size()) - 1));
}

void MetaLocationsService::EnterMeta() {
    InterruptHold();
    _currentLocationIndex = Saved().ActiveLocationIndex.Value();
    _carousel->ShowLocation(CurrentLocation(), CurrentFilledCost(), IsCurrentLocationLocked());
    FillViewData();

    // The context holds its own copy of the view data, so later changes reach the screen through
    // the events.
    UI::Instance()->OpenScreen(economy::ScreenName::MetaLocationsScreen,
                               MetaLocationsScreenContext{_currency->MetaCurrency(), _viewData});
    DispatchMessage(MessageMetaLocationsEnter{});
    _carousel->Enter();
    Analytics().MetaLocationsEnter();
    _isNextPressReported = true;
}

void MetaLocationsService::ExitMeta() {
    // Settles the hold before the carousel leaves and before listeners hear of the exit.
    InterruptHold();
    _carousel->Exit();
    DispatchMessage(MessageMetaLocationsExit{});
}

void MetaLocationsService::SpendCurrencyBegin(Ref<FlyInstancer_02> flyInstancer) {
    if (_hold || !CanSpendOnCurrentLocation())
        return;

    // From here to the end of the hold the saved balance and fill stand still, and only these
    // copies move.
    _hold = Hold{.currencyLeft = _currency->MetaCurrency(), .activeFilledCost = Saved().ActiveFilledCost.Value()};
    _carousel->EventFilledLocationCost.Subscribe(_whileHeld,
                                                 std::bind_front(&MetaLocationsService::OnFilledLocationCost, this));
    // The hold and the subscription must already exist: the task dereferences `_hold`, and its
    // requests are answered through OnFilledLocationCost.
    AsyncSpendCurrency(flyInstancer).Start(_whileHeld);

    EventSpendCurrencyBegin.Raise();
    Saved().HasSpentCurrencyInMeta.SetValue(true);
    // The exchange clears the flag, so one press is reported for each entry and for each newly
    // activated location, however often the button is pressed.
    if (std::exchange(_isNextPressReported, false))
        Analytics().MetaLocationsPressBuild(GetCurrentLocationId());
}

// It asks in every frame because the location may still be loading.
Task<> MetaLocationsService::AsyncSpendCurrency(Ref<FlyInstancer_02> flyInstancer) {
    while (_hold->currencyLeft > 0) {
        // Repeating the request does no harm: MetaLocationView ignores it while a fill runs, and
        // the budget of that fill stands.
        _carousel->SpendCurrency(_hold->currencyLeft, flyInstancer);
        co_await EndOfFrame();
    }
    // The currency has run out with the button still down, so the hold ends without waiting for
    // the release.
    SpendCurrencyEnd();
}

void MetaLocationsService::OnFilledLocationCost(int filledCost, bool isCompleted) {
    _hold->currencyLeft -= filledCost;
    _hold->activeFilledCost += filledCost;
    EventCurrencyCountUpdated.Raise(_hold->currencyLeft);
    PlayHaptic(economy::VibrationPlaceId::SpendingMetaCurrency);
    if (isCompleted) {
        // Ends the hold before the report, so the full cost is already saved when the completion
        // is sent.
        SpendCurrencyEnd();
        Analytics().MetaLocationCompleted(GetCurrentLocationId());
    }
}

// May be called with no hold, as when the button is released after the currency ran out. Nothing
// is then charged, but the view data is still refilled and the end still announced.
void MetaLocationsService::SpendCurrencyEnd() {
    _carousel->SpendCurrencyEnd();
    _whileHeld.Reset();

    // The exchange empties `_hold` before the accounts are written, so a call that comes back here
    // meanwhile finds no hold and cannot charge twice.
    if (const std::optional<Hold> hold = std::exchange(_hold, std::nullopt)) {
        const Preferences::Transaction together;
        // Must be read before the saved fill is overwritten. With 300 saved and 345 in the hold,
        // 45 is charged; after the write the difference would be 0.
        const int spent = hold->activeFilledCost - Saved().ActiveFilledCost.Value();
        Saved().ActiveFilledCost.SetValue(hold->activeFilledCost);
        _currency->AddMetaCurrency(-spent);
    }
    // After the write, since completion is judged by the saved fill and not by the hold's copy.
    FillViewData();
    EventSpendCurrencyEnd.Raise();
}

// Unlike a bare SpendCurrencyEnd, this raises no end event when no hold is running.
void MetaLocationsService::InterruptHold() {
    if (_hold)
        SpendCurrencyEnd();
}

// Losing focus counts as a release, so what was spent is saved before the app may be suspended.
void MetaLocationsService::OnFocus(bool hasFocus) {
    if (!hasFocus)
        InterruptHold();
}

void MetaLocationsService::OnMetaCurrencyUpdated(int value) {
    // The balance decides CanSpendCurrency, so the whole view data is renewed and not just the
    // count.
    FillViewData();
    EventLocationViewUpdated.Raise(_viewData);
    EventCurrencyCountUpdated.Raise(value);
}

void MetaLocationsService::TrySwitchToLocationPrevious() {
    TrySwitchToLocation(_currentLocationIndex - 1, -1);
}

void MetaLocationsService::TrySwitchToLocationNext() {
    TrySwitchToLocation(_currentLocationIndex + 1, 1);
}

void MetaLocationsService::TrySwitchToActiveLocation() {
    const int active = Saved().ActiveLocationIndex.Value();
    // 1 slides forward and -1 back: from location 2 to an active 5 it is 1. If the active one is
    // already current, the index stays the same and nothing slides.
    TrySwitchToLocation(active, _currentLocationIndex < active ? 1 : -1);
}

void MetaLocationsService::TrySwitchToLocation(int locationIndex, int direction, bool isLocationUnlockedFromContinue) {
    if (!_carousel->IsActive() || _carousel->IsSwitching())
        return;

    // Before the index moves, because ending the hold fills the view data for the location that is
    // still current.
    InterruptHold();
    const int previous = std::exchange(_currentLocationIndex, Locations().ClampIndex(locationIndex).index);
    // A request that clamps to the same index starts no slide, but the view data is still raised
    // below.
    if (_currentLocationIndex != previous) {
        _carousel->SwitchToLocation(CurrentLocation(), direction, CurrentFilledCost(), IsCurrentLocationLocked(),
                                    isLocationUnlockedFromContinue);
    }
    FillViewData();
    EventLocationViewUpdated.Raise(_viewData);
}

void MetaLocationsService::UnlockNextLocation() {
    // Counts from the location that is looked at, not from the active one.
    SetLocationAsActive(_currentLocationIndex + 1, 0, true);
}

void MetaLocationsService::SetLocationAsActive(int locationIndex, int filledCost, bool isLocationUnlockedFromContinue) {
    const ClampedLocationIndex clamped = Locations().ClampIndex(locationIndex);
    // Refused before anything is touched, so a running hold and the record stay as they were.
    if (clamped.isGreaterThanMaxBeforeClamp)
        return;

    // Must come before the record changes. With 300 saved and 345 in the hold, a fill reset to 0
    // first would make the hold charge 345 instead of 45 and write 345 into the new location.
    InterruptHold();
    {
        // The fill and the last seen building have meaning only for the active index, so the three
        // change together.
        const Preferences::Transaction together;
        Saved().ActiveLocationIndex.SetValue(clamped.index);
        Saved().LastSeenBuildingIndexToComplete.SetValue(SaveDataMetaLocations::NoBuilding);
        Saved().ActiveFilledCost.SetValue(filledCost);
    }
    // After the save, because the active location and its neighbours are worked out from the saved
    // index.
    _carousel->PreLoadEssentialLocations(GetEssentialLocationConfigs());

    // TrySwitchToLocation tells the carousel nothing when the index is unchanged, so the new fill
    // is handed over here.
    if (clamped.index == _currentLocationIndex)
        _carousel->SetFilledCost(false, filledCost);
    // Ignored while the carousel is inactive or sliding. The new active location is saved all the
    // same, and the next EnterMeta opens on it.
    TrySwitchToLocation(clamped.index, _currentLocationIndex < clamped.index ? 1 : -1, isLocationUnlockedFromContinue);
    _isNextPressReported = true;
}

const MetaLocationEntryConfig& MetaLocationsService::CurrentLocation() const {
    // Stands in for an index without a config. Being static, it outlives the call, so a reference
    // to it can be returned.
    static const MetaLocationEntryConfig comingSoon;
    const MetaLocationEntryConfig* const location = Locations().GetLocationConfig(_currentLocationIndex);
    return location ? *location : comingSoon;
}

// Only into the active location, and only while its buildings are on screen and some are left to build.
bool MetaLocationsService::CanSpendOnCurrentLocation() const {
    return _currency->MetaCurrency() > 0 && _carousel->IsActive() && _carousel->IsLocationShown() &&
           _currentLocationIndex == Saved().ActiveLocationIndex.Value() &&
           CurrentFilledCost() < CurrentLocation().TotalCost;
}

// With location 3 active and 120 filled, location 2 gives its total cost, 3 gives 120 and 4 gives
// 0. During a hold the active figure is the one from before the press.
int MetaLocationsService::CurrentFilledCost() const {
    const int active = Saved().ActiveLocationIndex.Value();
    if (_currentLocationIndex == active)
        return Saved().ActiveFilledCost.Value();
    return _currentLocationIndex < active ? CurrentLocation().TotalCost : 0;
}

bool MetaLocationsService::IsCurrentLocationLocked() const {
    return Locations().ClampIndex(_currentLocationIndex).index > Saved().ActiveLocationIndex.Value();
}

// After the carousel has been told, so that whether the location is shown is of the one that is looked at.
void MetaLocationsService::FillViewData() {
    const ClampedLocationIndex current = Locations().ClampIndex(_currentLocationIndex);
    const int active = Saved().ActiveLocationIndex.Value();
    const bool isLocked = IsCurrentLocationLocked();
    // True for the active location alone; earlier ones are full too, but do not set it.
    const bool isCompleted = current.index == active && CurrentFilledCost() >= CurrentLocation().TotalCost;
    const bool isShown = _carousel->IsLocationShown();

    // A locked location has no next one, which keeps the player from looking further than one past
    // the active. CanSpendCurrency is looser than CanSpendOnCurrentLocation: it stays true on a
    // completed location unless that is the last.
    _viewData = {.LocationTitle = (isLocked ? _titleNextLocation : CurrentLocation().Title).Text(),
                 .IsPreviousLocationEnabled = current.index > 0,
                 .IsNextLocationEnabled = !isLocked && !current.isGreaterThanMaxBeforeClamp,
                 .IsActiveLocation = current.index == active,
                 .CanSpendCurrency = _currency->MetaCurrency() > 0 && isShown && !(isCompleted && current.isMaxIndex),
                 .IsActiveCompletedLocation = isCompleted,
                 .IsLastLocation = current.isMaxIndex,
                 .IsLocationLocked = isLocked,
                 .IsLockedLocationComingSoon = IsMaxLocationCompleted(),
                 .IsLocationShown = isShown};
}

bool MetaLocationsService::IsShowTutorialOnEnter() const {
    return !Saved().HasSpentCurrencyInMeta.Value();
}

bool MetaLocationsService::IsMetaLocationsBlockedByCurrentLevelNumber() const {
    // The required level itself is enough: with 10 required, 9 is blocked and 10 is not.
    return ResolveService<economy::ProgressLevelService>().LevelNumber() < RequiredLevel();
}

int MetaLocationsService::RequiredLevel() const {
    return Config().MetaUnlocksFromLevelNumber;
}

std::optional<AffordableBuildings> MetaLocationsService::CanShowNotificator() const {
    const int currency = _currency->MetaCurrency();
    if (IsMetaLocationsBlockedByCurrentLevelNumber() || currency < Config().MinCurrencyCountToShowNotificator)
        return std::nullopt;
    return Locations().CanSpendCurrencyToBuild(currency, Saved().ActiveLocationIndex.Value(),
                                               Saved().ActiveFilledCost.Value());
}

bool MetaLocationsService::TrySeeLastBuildingToComplete(int lastBuildingIndexThatCanBeCompleted) {
    ReactivePropertyInt& lastSeen = Saved().LastSeenBuildingIndexToComplete;
    // Only the highest index is kept. After 2, a call with 4 returns true and also marks 3 as
    // seen, so 3 or 4 then returns false.
    if (lastSeen.Value() >= lastBuildingIndexThatCanBeCompleted)
        return false;
    lastSeen.SetValue(lastBuildingIndexThatCanBeCompleted);
    return true;
}

bool MetaLocationsService::IsMaxLocationCompleted() const {
    return Saved().ActiveLocationIndex.Value() == Locations().Count() - 1 &&
           Saved().ActiveFilledCost.Value() >= Locations().LocationList.back().TotalCost;
}

std::string MetaLocationsService::GetCurrentLocationId() const {
    std::string id = CurrentLocation().Title.term;
    // The letter is taken as unsigned char because std::tolower is undefined for negative values
    // other than EOF.
    std::ranges::transform(id, id.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return id;
}

std::vector<const MetaLocationEntryConfig*> MetaLocationsService::GetEssentialLocationConfigs() const {
    std::vector<const MetaLocationEntryConfig*> essential;
    // The active location comes first, then the previous and the next. An offset that leaves the
    // list yields null and is skipped.
    for (const int offset : {0, -1, 1}) {
        if (const auto* location = Locations().GetLocationConfig(Saved().ActiveLocationIndex.Value() + offset))
            essential.push_back(location);
    }
    return essential;
}

void MetaLocationsService::DebugSetLocationIndexAsActive(int locationIndex) {
    SetLocationAsActive(locationIndex, 0, false);
}

void MetaLocationsService::DebugSetLocationAsAlmostCompleted(int locationIndex) {
    // The clamped index serves only to find a cost. The index as given is passed on, so
    // SetLocationAsActive can still refuse one beyond the list.
    if (const auto* location = Locations().GetLocationConfig(Locations().ClampIndex(locationIndex).index)) {
        const int filledCost = MetaLocationsUtility::RoundToInt(static_cast<float>(location->TotalCost) * 0.9f);
        SetLocationAsActive(locationIndex, filledCost, false);
    }
}

} // namespace pindra::meta
