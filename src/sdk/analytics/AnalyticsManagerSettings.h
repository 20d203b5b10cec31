#pragma once

#include "engine/scene/SceneObject.h"

namespace pindra::sdk {

// Bound when the module starts, which is after the player has answered the privacy window. Resolve it when it is
// needed: a service may have been created earlier.
struct AnalyticsManagerSettings {
    bool isTrackingEnabled = false;
    bool useLegacyEventSystem = false;
    Seconds heartbeatsInterval{};

    // Where the vendors and the heartbeat put their own objects.
    Ref<SceneObject> parentObject;
};

} // namespace pindra::sdk
