#pragma once

#include "sdk/container/ServiceInstaller.h"

namespace pindra::sdk {

// Sets up the Audience Network, just before the mediation starts.
class IFacebookAdsAdapter {
public:
    virtual ~IFacebookAdsAdapter() = default;
    virtual void Initialize() = 0;

    // Turns on limited data use.
    virtual void SetDataProcessingOptions() = 0;
};

class FacebookAdsAdapter final : public IFacebookAdsAdapter {
public:
    void Initialize() override;
    void SetDataProcessingOptions() override;

private:
    bool _isInitialized = false;
};

class FacebookAdsAdapterInstaller final : public AbstractServiceInstaller {
public:
    InstallerPriority Priority() const override { return InstallerPriority::AdvertisingService; }

private:
    bool IsNeeded() const;
    void Install() override;
};

namespace FacebookAdsAdapterConfiguration {

void Configure();

} // namespace FacebookAdsAdapterConfiguration
} // namespace pindra::sdk
