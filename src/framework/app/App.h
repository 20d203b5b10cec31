#pragma once

// The application root. Each of its direct children may carry one app service, and the order of the children is the
// order of loading and of unloading. The root does nothing by itself: the application controller drives it.

#include "engine/scene/Component.h"
#include "framework/locator/ServiceLocator.h"

namespace pindra::framework {

class IAppService : public IService {
public:
    virtual void Setup() = 0;
};

class ILoadableAppService {
public:
    virtual ~ILoadableAppService() = default;
    virtual void Load() = 0;
};

class IUnLoadableAppService {
public:
    virtual ~IUnLoadableAppService() = default;
    virtual void UnLoad() = 0;
};

class App : public Component, public IAppService {
public:
    // Registers the root as `IAppService`.
    void Load();

    // Loads the children's services. What one of them throws ends the walk and reaches the caller.
    void Setup() override;

    // Unloads them, loaded or not, and unregisters the root.
    void UnLoad();
};

// The app service that creates and owns the services that are not components.
class PlainClassBootstrap : public Component, public ILoadableAppService, public IUnLoadableAppService {
public:
    void Load() override { DoRegisterPlainClassServices(); }
    void UnLoad() override { DoUnRegisterPlainClassServices(); }

protected:
    // Registers each service as soon as it is loaded, so that a later one can resolve it.
    virtual void DoRegisterPlainClassServices() = 0;
    virtual void DoUnRegisterPlainClassServices() = 0;
};

} // namespace pindra::framework
