/*
 * Builds a location's view once its template is there, whether the carousel hands it over directly
 * or announces it by event. Until then the cost and the lock are kept in the content, from which
 * the view is later set up.
 */
#include "meta/carousel/MetaLocationViewWrapper.h"

#include "meta/carousel/MetaLocationsCarousel.h"

namespace pindra::meta {

void MetaLocationViewWrapper::Setup(MetaLocationsCarousel& carousel, Content content) {
    _carousel = carousel;
    _content = std::move(content);
    _waitingForLocation->SetActive(true);
    carousel.EventLocationAssetLoaded.Subscribe(*this, [this](const LocationAsset& asset, const Template& location) {
        // The event reaches the wrappers of other locations too, hence the comparison. A view that
        // exists already is not built twice.
        if (!_locationView && asset == LocationAsset::Of(_content.location))
            OnLocationAssetLoaded(location);
    });
}

void MetaLocationViewWrapper::OnLocationAssetLoaded(const Template& location) {
    _waitingForLocation->SetActive(false);
    _locationView = Object().Instantiate("Location", location).RequireComponent<MetaLocationView>();
    _locationView->Setup(*_carousel, _content.filledCost, _content.location.BuildingsCosts,
                         _content.finishBuildingEffect, _content.isInstantBuildingsShow);
    _locationView->Object().SetActive(!_content.isLocationLocked);
    // Comes last, so that View() already gives the finished view to whoever reacts.
    _carousel->LocationViewArrived(*this);
}

void MetaLocationViewWrapper::InstantiateFromLockedTemplate(const Template& lockedTemplate) {
    _waitingForLocation->SetActive(false);
    _lockedLocation = Object().Instantiate("LockedLocation", lockedTemplate);
}

// The values are stored even without a view, so a template that arrives later starts from them and
// not from those given to Setup.
void MetaLocationViewWrapper::ResetView(bool isLocationLocked, int filledCost) {
    _content.filledCost = filledCost;
    _content.isLocationLocked = isLocationLocked;
    if (_locationView) {
        _locationView->ForceSetFilledCost(filledCost);
        _locationView->Object().SetActive(!isLocationLocked);
    }
    if (_lockedLocation)
        _lockedLocation->SetActive(isLocationLocked);
}

} // namespace pindra::meta
