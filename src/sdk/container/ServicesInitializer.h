#pragma once

#include "sdk/container/Initializable.h"

#include <vector>

namespace pindra::sdk {

// Starts a group of services by priority and reports one result when the last of them has reported: `Failed` when
// any failed, `None` for an empty group. Later reports still change which services are available.
class ServicesInitializer : public virtual IInitializationResultNotifier, public Trackable {
public:
    enum class Change { Added, Removed };

    void Initialize(const std::vector<IInitializable*>& services, bool isTrackingEnabled);
    bool IsInitialized() const override { return _isInitialized; }

    // Those that reported success, and no failure since.
    const std::vector<IInitializable*>& AvailableServices() const { return _availableServices; }

protected:
    virtual void BeforeInitializationCallback(InitializationStatus) {}

    // Not called for an empty group.
    virtual void AfterInitializationCallback(InitializationStatus) {}
    virtual void AvailableServicesOnCollectionChanged(IInitializable&, Change) {}

private:
    void OnServiceInitialized(IInitializable& service, InitializationStatus status);
    void Finish(InitializationStatus result);

    std::vector<IInitializable*> _availableServices;
    std::vector<IInitializable*> _initializingServices;
    bool _isAnyServiceInitializationFailed = false;
    bool _isInitialized = false;
};

} // namespace pindra::sdk
