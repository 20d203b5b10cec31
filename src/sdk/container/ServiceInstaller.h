#pragma once

#include "engine/core/Lifetime.h"

namespace pindra::sdk {

class ServiceLocator;

// The earlier ones install first.
enum class InstallerPriority {
    Instant,
    ModulesInitializer,
    Module,
    Service,
    AnalyticsService,
    AdvertisingService,
    Default
};

class IServiceInstaller {
public:
    virtual ~IServiceInstaller() = default;
    virtual InstallerPriority Priority() const = 0;
    virtual void Install(ServiceLocator& serviceLocator) = 0;
};

// An installer that keeps the container at hand.
class AbstractServiceInstaller : public IServiceInstaller, public Trackable {
public:
    void Install(ServiceLocator& serviceLocator) final {
        _serviceLocator = &serviceLocator;
        Install();
    }

protected:
    virtual void Install() = 0;

    // From `Install` on.
    ServiceLocator& Locator() const { return *_serviceLocator; }

private:
    ServiceLocator* _serviceLocator = nullptr;
};

} // namespace pindra::sdk
