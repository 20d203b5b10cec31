#pragma once

#include "sdk/advertising/adapters/IAppLovinCustomAdapter.h"
#include "sdk/advertising/modules/EventAdsImplementor.h"
#include "services/mediation/IAdMediation.h"

#include <optional>

namespace pindra::sdk {

// Starts the MAX mediation, and its modules once that has succeeded. Offline it reports a warning at once, so that the
// game need not wait, and reports again when the mediation answers.
class AppLovinAdvertisingServiceImplementor final : public IAdvertisingService {
public:
    int Priority() const override { return 0; }
    void Initialize(bool isTrackingEnabled) override;

    bool IsSupportedByCurrentPlatform() const override { return true; }
    std::string ServiceName() const override;
    std::string ServiceVersion() const override;
    void ValidateIntegration() override;

    // The kind's ad unit. Nothing when the settings have no entry for it, and then its module never starts.
    std::optional<std::string> GetKeyForCurrentAdType(AdType adType) const;

    // Filled by the installer.
    std::vector<IAppLovinCustomAdapter*>& CustomAdapters() { return _customAdapters; }

    // Lets all adapters that have not bid for this kind yet do so at the same time, and waits for the slowest.
    Task<> CoCollectBids(AdType adType, std::string adUnitId);

private:
    std::vector<std::string> EnabledAdUnitIds() const;
    void OnSdkInitialized(const services::MediationConfiguration& configuration);

    std::vector<IAppLovinCustomAdapter*> _customAdapters;
    LifetimeScope _untilStarted;
    bool _isInitialized = false;
};

} // namespace pindra::sdk
