#pragma once

#include "services/OutsideService.h"

#include <functional>
#include <string_view>

namespace pindra::services {

class IFacebook : public OutsideService<IFacebook> {
public:
    static std::unique_ptr<IFacebook> CreateStandIn();

    // Calls back on a later frame, whether or not it succeeded.
    virtual void Init(std::function<void()> onComplete) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;

    // A country and a state of 0 leave it to Facebook to locate the device.
    virtual void SetDataProcessingOptions(std::string_view option, int country, int state) = 0;
    virtual void SetAdvertiserTrackingEnabled(bool isEnabled) = 0;
    virtual void SetAdvertiserIdCollectionEnabled(bool isEnabled) = 0;
};

} // namespace pindra::services
