/*
 * Sets up analytics in two stages. Configure binds the user information and the heartbeat values,
 * and adds the module's installer. If the module is wanted, the installer binds the fan-out
 * services and the manager; its Initialize then fixes the run's settings, starts the manager and
 * waits until that is ready.
 */
#include "sdk/Vossel.h"
#include "sdk/advertising/AdvertisingSettings.h"
#include "sdk/analytics/AnalyticsConfiguration.h"
#include "sdk/analytics/AnalyticsManager.h"
#include "sdk/analytics/AnalyticsManagerSettings.h"
#include "sdk/analytics/AnalyticsSettings.h"
#include "sdk/analytics/ads/AnalyticsAdsService.h"
#include "sdk/analytics/game/AnalyticsGameService.h"
#include "sdk/analytics/heartbeat/HeartbeatService.h"
#include "sdk/analytics/purchases/AnalyticsInAppPurchasesService.h"
#include "sdk/analytics/user/AnalyticsUserService.h"
#include "sdk/analytics/user/UserAnalyticsInfo.h"
#include "sdk/consent/AttService.h"
#include "sdk/startup/AbstractModuleInstaller.h"

namespace pindra::sdk {
namespace {

class AnalyticsModuleInstaller final : public AbstractModuleInstaller {
public:
    ModuleType Module() const override { return ModuleType::Analytics; }

    Task<> Initialize() override {
        const auto& settings = Locator().Require<AnalyticsSettings>();
        // The service is optional. The tracking flag below is true only if the service is there
        // and says yes.
        const auto* const attService = Locator().Resolve<IAttService>();
        // Must be bound before the manager starts, because AnalyticsManager::Initialize requires
        // it to learn whether tracking is on.
        Locator().Bind<AnalyticsManagerSettings>().FromInstance(
            std::make_unique<AnalyticsManagerSettings>(AnalyticsManagerSettings{
                .isTrackingEnabled = attService && attService->IsTrackingEnabled(),
                .useLegacyEventSystem = settings.useLegacyEventSystem,
                .heartbeatsInterval = settings.heartbeatsInterval,
                .parentObject = Locator().Require<Vossel>().Object().CreateChild("AnalyticsManager")}));

        auto& manager = Locator().Require<IAnalyticsManager>();
        manager.Initialize();
        // Checked once a frame without blocking the game, so the module is marked as initialized
        // only after the manager is.
        while (!manager.IsInitialized())
            co_await NextFrame();
        MarkInitialized();
    }

private:
    // The core switch alone isn't enough: the analytics settings must exist and have at least one
    // vendor on. Initialize counts on this when it requires those settings.
    bool IsModuleNeedToBeInstalled() const override {
        const auto* const settings = Locator().Resolve<AnalyticsSettings>();
        return Core().isAnalyticsEnabled && settings && settings->IsAnyAnalyticsEnabled();
    }

    void InstallModule() override {
        Locator().Bind<IAnalyticsUserService>().AsSingleton<AnalyticsUserService>();
        Locator().Bind<IAnalyticsGameService>().AsSingleton<AnalyticsGameService>();
        Locator().Bind<IHeartbeatService>().AsSingleton<HeartbeatService>();
        Locator().Bind<IAnalyticsInAppPurchasesService>().AsSingleton<AnalyticsInAppPurchasesService>();
        Locator().Bind<IAnalyticsManager>().AsSingleton<AnalyticsManager>();

        // With no ads enabled the service stays unbound. The manager then returns null for it, and
        // the vendor installers skip their ad adapters.
        if (const auto* const ads = Locator().Resolve<AdvertisingSettings>(); ads && ads->IsAnyAdsEnabled())
            Locator().Bind<IAnalyticsAdsService>().AsSingleton<AnalyticsAdsService>();
    }
};

} // namespace

void AnalyticsModuleConfiguration::Configure() {
    ServiceLocator& locator = Vossel::GetServiceLocator();
    locator.Bind<IUserAnalyticsInfo>().AsSingleton<UserAnalyticsInfo>(/*lazyInitiate=*/false);
    // Bound here and not in InstallModule, so the game can register its currency getters before
    // the module is installed.
    locator.Bind<HeartbeatCurrentValues>().AsSingleton();
    locator.AddInstaller(std::make_unique<AnalyticsModuleInstaller>());
}

} // namespace pindra::sdk
