#pragma once

#include "meta/config/MetaLocationsListConfig.h"
#include "meta/view/MetaLocationView.h"

namespace pindra::meta {

// A place on the carousel. It waits for its location's template and then holds the view. A locked location is built
// too, but stays hidden behind a stand-in.
class MetaLocationViewWrapper final : public Component {
public:
    struct Content {
        MetaLocationEntryConfig location;
        int filledCost = 0;
        bool isLocationLocked = false;
        bool isInstantBuildingsShow = false;
        Template finishBuildingEffect;
    };

    // `waitingForLocation` shows until the template is there.
    explicit MetaLocationViewWrapper(Ref<SceneObject> waitingForLocation) : _waitingForLocation(waitingForLocation) {}

    void Setup(MetaLocationsCarousel& carousel, Content content);
    void OnLocationAssetLoaded(const Template& location);
    void InstantiateFromLockedTemplate(const Template& lockedTemplate);
    void ResetView(bool isLocationLocked, int filledCost);

    // Null until the template has arrived.
    MetaLocationView* View() const { return _locationView.Get(); }

private:
    Ref<SceneObject> _waitingForLocation;
    Ref<MetaLocationsCarousel> _carousel;
    Content _content;
    Ref<MetaLocationView> _locationView;
    Ref<SceneObject> _lockedLocation;
};

} // namespace pindra::meta
