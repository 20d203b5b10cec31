/*
 * Installs the AppLovin service and its modules when the settings enable it; the shared installer
 * base is steered by the two private overrides, and Configure registers the installer.
 */
#pragma once

#include "sdk/advertising/AbstractAdvertisingInstaller.h"
#include "sdk/advertising/applovin/AppLovinAdvertisingServiceImplementor.h"

namespace pindra::sdk {

class AppLovinInstaller final
    : public AbstractAdvertisingInstaller<AppLovinSdkSettings, AppLovinAdvertisingServiceImplementor> {
private:
    bool IsEnabled(const AdvertisingSettings& settings) const override { return settings.isAppLovinEnabled; }
    void InstallAdModules() override;
};

namespace AppLovinAdvertisingConfiguration {

void Configure();

} // namespace AppLovinAdvertisingConfiguration
} // namespace pindra::sdk
