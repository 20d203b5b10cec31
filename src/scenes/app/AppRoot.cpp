/*
 * Reads what the application root needs and builds the root from it. `Load` touches only files and
 * plain objects, so it can run before there is a scene, and `BuildAppRoot` then adds the app and
 * its services as objects under the root. The order of the calls in `BuildAppRoot` is the order in
 * which the services load, so a new service belongs after those that it needs.
 */
#include "scenes/app/AppRoot.h"

#include "economy/app/EconomicsApp.h"
#include "economy/app/PlainClassBootstrapEconomics.h"
#include "economy/haptics/VibrationsService.h"
#include "economy/lives/LivesNotifications.h"
#include "engine/assets/Assets.h"
#include "monetisation/ads/AdsMinDelayService.h"
#include "monetisation/ads/VideoAdsService.h"
#include "monetisation/analytics/AnalyticsSenderVossel.h"
#include "monetisation/reminders/DailyNotifications.h"
#include "monetisation/reminders/NotificationsService.h"
#include "scenes/meta/MetaLocationsTemplate.h"
#include "scenes/store/StoreViews.h"
#include "services/haptics/RumbleHaptics.h"

namespace pindra::scenes {

using namespace economy;
using namespace monetisation;

AppRootParts AppRootParts::Load() {
    return {
        .economics = EconomicsConfig::Load(),
        .vibrations = ReadJsonFile<VibrationsConfig>(Assets::Path("config/vibrations.json")),
        .analyticsSender = std::make_shared<monetisation::AnalyticsSenderVossel>(),
    };
}

void BuildAppRoot(SceneObject& root, const AppRootParts& parts) {
    App& app = root.AddComponent<App>();
    // Added after `App`, to which its parts refer.
    root.AddComponent<EconomicsApp>(
        EconomicsApp::Parts{.app = app, .economicsConfig = parts.economics, .uiStoreConfig = DeclareStoreLayout()});

    // They load in this order, and all but the first need the save service that it registers.
    root.CreateChild("PlainClassBootstrap").AddComponent<PlainClassBootstrapEconomics>(parts.analyticsSender);
    // The haptics are made here because the service takes sole ownership of them, which the
    // constant `parts` could not give up. The analytics sender is shared and can come from there.
    root.CreateChild("Vibrations")
        .AddComponent<VibrationsService>(parts.vibrations, std::make_unique<services::RumbleHaptics>());

    SceneObject& reminders = root.CreateChild("Notifications");
    // Both controllers exist before the service, as arguments are evaluated before the call.
    // Braces are evaluated from left to right, so the daily reminders are added first.
    reminders.AddComponent<NotificationsService>(std::vector<Ref<NotificationsController>>{
        reminders.AddComponent<DailyNotifications>(), reminders.AddComponent<LivesNotifications>()});

    root.CreateChild("AdsMinDelay").AddComponent<AdsMinDelayService>();
    root.CreateChild("VideoAds").AddComponent<VideoAdsService>();
    root.Instantiate("MetaLocations", BuildMetaLocations);
}

} // namespace pindra::scenes
