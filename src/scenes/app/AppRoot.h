#pragma once

#include "economy/config/EconomicsConfig.h"
#include "economy/haptics/VibrationsConfig.h"
#include "engine/scene/SceneObject.h"
#include "monetisation/analytics/IAnalyticsSender.h"

namespace pindra::scenes {

// What the application root is built from.
struct AppRootParts {
    // Call it before the first frame, so that a mistake in the configuration stops the start. Throws `DataError`.
    static AppRootParts Load();

    economy::EconomicsConfig economics;
    economy::VibrationsConfig vibrations;
    std::shared_ptr<monetisation::IAnalyticsSender> analyticsSender;
};

// `EconomicsApp` and the `App` whose children are the app services. They wait for `EconomicsApp::Setup`.
void BuildAppRoot(SceneObject& root, const AppRootParts& parts);

} // namespace pindra::scenes
