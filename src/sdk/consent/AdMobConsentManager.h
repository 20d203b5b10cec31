#pragma once

#include "sdk/consent/CmpInfo.h"
#include "sdk/consent/IConsentManager.h"
#include "sdk/startup/ModuleType.h"
#include "services/consent/IConsentPlatform.h"

namespace pindra::sdk {

class AdMobConsentManager final : public IConsentManager {
public:
    // The number of the next form on this device.
    static constexpr const char* FormNumberKey = "Vossel.Cmp.FormNum";

    std::string PluginVersion() const override;
    bool IsUserConsentRequired() const override;
    bool IsUserConsentMutable() const override;
    bool IsConsentFormAvailable() const override;

    Task<> Initialize() override;
    Task<> LoadConsentForm() override;
    Task<> ShowInitialConsentForm() override;
    void TryShowUpdateConsentForm() override;
    void ResetConsentStatus() override;

private:
    using MaybeError = std::optional<services::FormError>;

    Task<> UpdateConsentStatus();
    Task<> CoShowUpdateConsentForm();

    // Shows the form and waits until it has closed. `logHeading` opens the line logged then.
    Task<> CoShowForm(std::string logHeading);

    void OnInitializeConsentInfo(const MaybeError& error);
    void OnConsentFormLoaded(const MaybeError& error);
    void OnModuleInitialized(ModuleType moduleType);
    void SendCmpInfo(const CmpInfo& info);

    // The initial form closes before analytics have started.
    std::optional<CmpInfo> _cachedCmpFormInfo;
    bool _isInitialized = false;
    bool _isConsentInfoLoading = false;
    bool _isConsentFormLoading = false;
    bool _isConsentFormLoaded = false;
    bool _isFirstFormLoading = true;
    bool _isInitialConsentFormPassed = false;
    TaskHandle _updateAttempt;
};

namespace AdMobConfiguration {

void Configure();

} // namespace AdMobConfiguration
} // namespace pindra::sdk
