#pragma once

#include "engine/async/Task.h"
#include "sdk/advertising/AdType.h"

#include <string>

namespace pindra::sdk {

// Fetches a bid from another ad source and leaves it with the mediation, ahead of the first load of a kind.
class IAppLovinCustomAdapter : public Trackable {
public:
    virtual bool IsInitialized() const = 0;
    virtual void Initialize() = 0;

    virtual bool Supports(AdType adType) const = 0;
    virtual bool IsRequested(AdType adType) const = 0;

    // Ends when the bid has been handed over, or has failed or timed out. Only the first request of a kind is made.
    virtual Task<> RequestAd(AdType adType, std::string adUnitId) = 0;
};

} // namespace pindra::sdk
