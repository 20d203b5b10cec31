#pragma once

#include "economy/boosters/BoostersConfig.h"
#include "economy/coins/CoinsConfig.h"
#include "economy/features/ProgressFeaturesConfig.h"
#include "economy/lives/LivesConfig.h"
#include "economy/lose/LoseConfig.h"
#include "economy/main_screen/UIBottomPanelConfig.h"
#include "economy/progress/ProgressLevelConfig.h"
#include "economy/win/WinConfig.h"
#include "meta/config/MetaLocationsConfig.h"
#include "monetisation/ads/AdsConfig.h"
#include "monetisation/reminders/NotificationsConfig.h"
#include "monetisation/store/StoreConfig.h"
#include "monetisation/win_streak/WinStreakConfig.h"

namespace pindra::economy {

// Every number that balances the game around the puzzle: config/economy.json, a section to a feature. Each section
// checks itself as it is read, so the services can rely on what they find here.
struct EconomicsConfig {
    // Throws `DataError`.
    static EconomicsConfig Load();

    // The one that `EconomicsApp` holds.
    static EconomicsConfig& Current();

    void Validate(const JsonField& at) const;

    monetisation::AdsConfig AdsConfig;
    economy::CoinsConfig CoinsConfig;
    economy::WinConfig WinConfig;
    economy::LoseConfig LoseConfig;
    economy::LivesConfig LivesConfig;
    economy::ProgressLevelConfig ProgressLevelConfig;
    economy::BoostersConfig BoostersConfig;
    economy::ProgressFeaturesConfig ProgressFeaturesConfig;
    monetisation::StoreConfig StoreConfig;
    monetisation::NotificationsConfig NotificationsConfig;
    monetisation::WinStreakConfig WinStreakConfig;
    meta::MetaLocationsConfig MetaLocationsConfig;
    economy::UIBottomPanelConfig UIBottomPanelConfig;
};
BOOST_DESCRIBE_STRUCT(EconomicsConfig, (),
                      (AdsConfig, CoinsConfig, WinConfig, LoseConfig, LivesConfig, ProgressLevelConfig, BoostersConfig,
                       ProgressFeaturesConfig, StoreConfig, NotificationsConfig, WinStreakConfig, MetaLocationsConfig,
                       UIBottomPanelConfig))

} // namespace pindra::economy
