#pragma once

// The meta game. One location is *active*, the one being built; the player may look at any before it and at one
// beyond it, and that one is *current*. Holding the build button moves currency into the active location a portion at
// a time. The location's view sets the pace, this service keeps the accounts, and only the end of a hold is saved.

#include "framework/app/App.h"
#include "meta/config/MetaLocationsConfig.h"
#include "meta/currency/MetaCurrencyService.h"
#include "meta/service/UILocationViewData.h"

namespace pindra::meta {

class FlyInstancer_02;
class MetaLocationsCarousel;

class MetaLocationsService final : public Component,
                                   public IService,
                                   public ILoadableAppService,
                                   public IUnLoadableAppService {
public:
    Event<> EventSpendCurrencyBegin;
    Event<> EventSpendCurrencyEnd;

    // The count to show, which during a hold runs ahead of the saved one.
    Event<int> EventCurrencyCountUpdated;
    Event<const UILocationViewData&> EventLocationViewUpdated;

    // The carousel is found among the children.
    explicit MetaLocationsService(LocalizedString titleNextLocation)
        : _titleNextLocation(std::move(titleNextLocation)) {}

    void Load() override;
    void UnLoad() override;

    // Opens the screen on the active location. The screen calls `ExitMeta` when it closes.
    void EnterMeta();
    void ExitMeta();

    // The press and the release of the build button.
    void SpendCurrencyBegin(Ref<FlyInstancer_02> flyInstancer);
    void SpendCurrencyEnd();

    // All are ignored while the carousel slides.
    void TrySwitchToLocationPrevious();
    void TrySwitchToLocationNext();
    void TrySwitchToActiveLocation();

    void UnlockNextLocation();

    // Refuses an index beyond the list.
    void SetLocationAsActive(int locationIndex, int filledCost, bool isLocationUnlockedFromContinue);

    bool IsShowTutorialOnEnter() const;
    bool IsMetaLocationsBlockedByCurrentLevelNumber() const;
    int RequiredLevel() const;

    // What the badge counts, or nothing when it is not to show.
    std::optional<AffordableBuildings> CanShowNotificator() const;

    // True once for each building that has newly come within reach.
    bool TrySeeLastBuildingToComplete(int lastBuildingIndexThatCanBeCompleted);

    bool IsMaxLocationCompleted() const;
    std::string GetCurrentLocationId() const;

    // The active location and its neighbours, which stay loaded.
    std::vector<const MetaLocationEntryConfig*> GetEssentialLocationConfigs() const;

    int CurrentLocationIndex() const { return _currentLocationIndex; }
    MetaLocationsCarousel& LocationsCarousel() const { return *_carousel; }

    void DebugSetLocationIndexAsActive(int locationIndex);
    void DebugSetLocationAsAlmostCompleted(int locationIndex);

private:
    struct Hold {
        int currencyLeft = 0;
        int activeFilledCost = 0;
    };

    void OnFocus(bool hasFocus) override;

    SaveDataMetaLocations& Saved() const { return _model->Data(); }
    const MetaLocationEntryConfig& CurrentLocation() const;
    void ClampSavedProgress();

    void TrySwitchToLocation(int locationIndex, int direction, bool isLocationUnlockedFromContinue = false);
    void FillViewData();
    int CurrentFilledCost() const;
    bool CanSpendOnCurrentLocation() const;
    bool IsCurrentLocationLocked() const;

    Task<> AsyncSpendCurrency(Ref<FlyInstancer_02> flyInstancer);
    void OnFilledLocationCost(int filledCost, bool isCompleted);
    void InterruptHold();
    void OnMetaCurrencyUpdated(int value);

    LocalizedString _titleNextLocation;
    Ref<SaveModelMetaLocations> _model;
    Ref<MetaCurrencyService> _currency;
    Ref<MetaLocationsCarousel> _carousel;
    LifetimeScope _whileLoaded;

    int _currentLocationIndex = 0;
    UILocationViewData _viewData;

    std::optional<Hold> _hold;
    LifetimeScope _whileHeld;
    bool _isNextPressReported = false;
};

} // namespace pindra::meta
