#pragma once

#include "engine/async/Task.h"
#include "engine/core/DateTime.h"
#include "engine/core/EnumNames.h"
#include "services/OutsideService.h"
#include "services/remote_config/ConfigValue.h"

namespace pindra::services {

BOOST_DEFINE_ENUM_CLASS(FetchStatus, Pending, Success, Failure)

struct ConfigInfo {
    DateTime fetchTime; // Of the last fetch that the server answered.
    FetchStatus lastFetchStatus = FetchStatus::Pending;
    std::string lastFetchFailureReason;
};

// Values that the publisher can change after release. Fetched values take effect when they are activated, stay in
// force in later runs, and hide the defaults of the same keys. Every task ends on a later frame.
class IFirebaseRemoteConfig : public OutsideService<IFirebaseRemoteConfig> {
public:
    static std::unique_ptr<IFirebaseRemoteConfig> CreateStandIn();

    virtual Task<> AsyncSetDefaults(ConfigValues defaults) = 0;

    // The server is asked only when the last answer is older than `cacheExpiration`. False when the fetch was broken
    // off; otherwise `Info` tells how it went.
    virtual Task<bool> AsyncFetch(Seconds cacheExpiration) = 0;

    // False when it failed.
    virtual Task<bool> AsyncActivate() = 0;

    virtual const ConfigInfo& Info() const = 0;
    virtual const ConfigValues& AllValues() const = 0;
};

} // namespace pindra::services
