/*
 * Brings the economy's plain services up and down for the application root. Loading passes each
 * service the ones it depends on as arguments, so the sequence of calls is the dependency order,
 * with saving at its head. Each service is then registered, which lets the rest of the game
 * resolve it by type. Unloading takes them back in a sequence of its own.
 */
#include "economy/app/PlainClassBootstrapEconomics.h"

#include "economy/haptics/SaveDataVibrations.h"
#include "monetisation/ads/SaveDataAds.h"

namespace pindra::economy {

namespace {

using namespace monetisation;

// Registers only after `Load` has returned, so a service cannot be resolved half loaded, and one
// whose `Load` throws stays unregistered.
template <class Service, class... Args>
void LoadAndRegister(Service& service, Args&&... args) {
    service.Load(std::forward<Args>(args)...);
    RegisterService<Service>(service);
}

// Passes over a service that was never loaded.
template <class Service>
void UnLoadAndUnRegister(Service& service) {
    if (!IsServiceRegistered<Service>())
        return;
    // Decided at compile time for each service type: one without an `UnLoad` is just unregistered.
    // The others are still registered while their `UnLoad` runs.
    if constexpr (requires { service.UnLoad(); })
        service.UnLoad();
    UnRegisterService<Service>();
}

} // namespace

std::vector<SaveRecord> PlainClassBootstrapEconomics::SaveRecords() {
    using namespace monetisation;
    // Each entry ties a key to its save model and version converter. The save service gets the
    // whole list before any other service loads.
    return {
        SaveRecord::Of<SaveModelCoins, VersionConverterCoinsNullToV0>(SaveDataKey::SaveDataCoins),
        SaveRecord::Of<SaveModelLives, VersionConverterLivesNullToV0>(SaveDataKey::SaveDataLives),
        SaveRecord::Of<SaveModelBoosters, VersionConverterBoostersNullToV0>(SaveDataKey::SaveDataBoosters),
        SaveRecord::Of<SaveModelAds, VersionConverterAdsNullToV0>(SaveDataKey::SaveDataAds),
        SaveRecord::Of<SaveModelOffers, VersionConverterMockNullToV0>(SaveDataKey::SaveDataOffers),
        SaveRecord::Of<SaveModelProgressLevel, VersionConverterProgressLevelNullToV0>(
            SaveDataKey::SaveDataProgressLevel),
        SaveRecord::Of<SaveModelProgressFeatures, VersionConverterProgressFeaturesNullToV0>(
            SaveDataKey::SaveDataProgressFeatures),
        SaveRecord::Of<meta::SaveModelMetaLocations, VersionConverterMockNullToV0>(SaveDataKey::SaveDataMetaLocations),
        SaveRecord::Of<SaveModelVibrations, VersionConverterMockNullToV0>(SaveDataKey::SaveDataVibrations),
        SaveRecord::Of<SaveModelWinStreak, VersionConverterMockNullToV0>(SaveDataKey::SaveDataWinStreak),
    };
}

void PlainClassBootstrapEconomics::DoRegisterPlainClassServices() {
    LoadAndRegister(_saveLoadService, SaveRecords());
    LoadAndRegister(_progressLevelService, _saveLoadService);
    // Needs the progress service loaded above, and is itself needed by the lives service below.
    LoadAndRegister(_analyticsService, _progressLevelService);
    RegisterService<IDateTimeService>(_dateTimeService);
    LoadAndRegister(_coinsService, _saveLoadService);
    LoadAndRegister(_livesService, _dateTimeService, _analyticsService, _saveLoadService);
    LoadAndRegister(_boostersService, _saveLoadService);
    LoadAndRegister(_storeService, _dateTimeService, _saveLoadService, _progressLevelService);
    LoadAndRegister(_progressFeaturesService, _saveLoadService);
    // The same object under a second type, so that it can also be resolved by the interface alone.
    // This needs its own unregistration.
    RegisterService<gameplay::IFeatureSchedule>(_progressFeaturesService);
    LoadAndRegister(_metaCurrencyService, _saveLoadService);
    LoadAndRegister(_winStreakService, _saveLoadService, _dateTimeService, _progressLevelService);
}

// Saving stops first, so that nothing a service does on its way out is written.
void PlainClassBootstrapEconomics::DoUnRegisterPlainClassServices() {
    UnLoadAndUnRegister(_saveLoadService);
    UnLoadAndUnRegister(_analyticsService);
    UnRegisterService<IDateTimeService>();
    UnLoadAndUnRegister(_progressLevelService);
    UnLoadAndUnRegister(_coinsService);
    UnLoadAndUnRegister(_livesService);
    UnLoadAndUnRegister(_boostersService);
    UnLoadAndUnRegister(_storeService);
    UnLoadAndUnRegister(_progressFeaturesService);
    UnRegisterService<gameplay::IFeatureSchedule>();
    UnLoadAndUnRegister(_metaCurrencyService);
    UnLoadAndUnRegister(_winStreakService);
}

} // namespace pindra::economy
