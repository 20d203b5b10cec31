#pragma once

#include "sdk/advertising/AdvertisingSettings.h"
#include "sdk/advertising/modules/EventAdsImplementor.h"

namespace pindra::sdk {

// Installs one mediation service, when it is switched on and has its settings. The manager finds it among the bindings.
template <class TSettings, std::derived_from<IAdvertisingService> TService>
class AbstractAdvertisingInstaller : public AbstractServiceInstaller {
public:
    InstallerPriority Priority() const override { return InstallerPriority::AdvertisingService; }

protected:
    virtual bool IsEnabled(const AdvertisingSettings& settings) const = 0;
    virtual void InstallAdModules() = 0;

    TService& Service() const { return Locator().template Require<TService>(); }

    // Adds a module to the service. Null when its kind is switched off.
    template <std::derived_from<EventAdsImplementor> T>
    T* InstallAdImplementor(AdType adType) {
        if (!Locator().template Require<AdvertisingSettings>().IsAdTypeEnabled(adType))
            return nullptr;

        T* const module = Locator().template Bind<T>().AsSingleton().Resolve();
        Service().SupportedAdsModules().push_back(module);
        return module;
    }

private:
    void Install() final {
        const auto* const settings = Locator().template Resolve<AdvertisingSettings>();
        if (!settings || !Locator().template Resolve<TSettings>() || !IsEnabled(*settings))
            return;
        if (Locator().template Bind<TService>().AsSingleton().Resolve())
            InstallAdModules();
    }
};

} // namespace pindra::sdk
