/*
 * Holds the economy's plain services by value and plugs them into the application's bootstrap
 * through two overrides, one to load and register them, the other to undo that. The services get
 * at each other through the arguments of their `Load` calls, not through their constructors.
 */
#pragma once

#include "economy/app/DateTimeServiceLocal.h"
#include "economy/boosters/BoostersService.h"
#include "economy/coins/CoinsService.h"
#include "economy/features/ProgressFeaturesService.h"
#include "economy/lives/LivesService.h"
#include "economy/progress/ProgressLevelService.h"
#include "framework/app/App.h"
#include "meta/currency/MetaCurrencyService.h"
#include "monetisation/analytics/AnalyticsWrapperService.h"
#include "monetisation/store/StoreService.h"
#include "monetisation/win_streak/WinStreakService.h"

namespace pindra::economy {

// Owns the economy's services that are not components, and fixes the order in which they load.
class PlainClassBootstrapEconomics final : public PlainClassBootstrap {
public:
    // The sender is the one part supplied from outside; the other services are default-constructed
    // and get what they need on loading.
    explicit PlainClassBootstrapEconomics(std::shared_ptr<monetisation::IAnalyticsSender> analyticsSender)
        : _analyticsService(std::move(analyticsSender)) {}

    // The game's save records, in the order of loading.
    static std::vector<SaveRecord> SaveRecords();

private:
    void DoRegisterPlainClassServices() override;
    void DoUnRegisterPlainClassServices() override;

    // Declared first and therefore destroyed last, after the services that were loaded with it.
    SaveLoadService _saveLoadService;
    ProgressLevelService _progressLevelService;
    monetisation::AnalyticsWrapperService _analyticsService;
    DateTimeServiceLocal _dateTimeService;
    CoinsService _coinsService;
    LivesService _livesService;
    BoostersService _boostersService;
    monetisation::StoreService _storeService;
    ProgressFeaturesService _progressFeaturesService;
    meta::MetaCurrencyService _metaCurrencyService;
    monetisation::WinStreakService _winStreakService;
};

} // namespace pindra::economy
