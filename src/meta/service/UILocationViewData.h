#pragma once

#include <string>

namespace pindra::meta {

// What the screen shows for the location that is looked at.
struct UILocationViewData {
    std::string LocationTitle;
    bool IsPreviousLocationEnabled = false;
    bool IsNextLocationEnabled = false;
    bool IsActiveLocation = false;
    bool CanSpendCurrency = false;
    bool IsActiveCompletedLocation = false;
    bool IsLastLocation = false;

    // It lies beyond the active one.
    bool IsLocationLocked = false;

    // Everything there is has been built.
    bool IsLockedLocationComingSoon = false;
    bool IsShowTipKeepPlaying = false;

    // Its buildings are on screen: not still loading, nor failed to load.
    bool IsLocationShown = false;
};

struct MetaLocationsScreenContext {
    int Currency = 0;
    UILocationViewData LocationViewData;
};

} // namespace pindra::meta
