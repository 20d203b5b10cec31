#pragma once

#include <string>

namespace pindra::meta {

// What the screen shows for the location that is looked at.
struct UILocationViewData {
    std::string locationTitle;
    bool isPreviousLocationEnabled = false;
    bool isNextLocationEnabled = false;
    bool isActiveLocation = false;
    bool canSpendCurrency = false;
    bool isActiveCompletedLocation = false;
    bool isLastLocation = false;

    // It lies beyond the active one.
    bool isLocationLocked = false;

    // Everything there is has been built.
    bool isLockedLocationComingSoon = false;
    bool isShowTipKeepPlaying = false;
};

struct MetaLocationsScreenContext {
    int currency = 0;
    UILocationViewData locationViewData;
};

} // namespace pindra::meta
