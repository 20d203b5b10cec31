#pragma once

#include "engine/async/Task.h"
#include "sdk/container/ServiceLocator.h"

#include <string>

namespace pindra::sdk {

class IConsentManager;
struct PrivacyPolicySettings;

namespace PrivacyPolicyConstants {

inline constexpr const char* GdprKey = "VosselGDPR";
inline constexpr const char* TcfGdprKey = "VosselTcfGDPR";

} // namespace PrivacyPolicyConstants

// The player's acceptance of the terms of use and the privacy policy. Where the consent form applies, the window has a
// longer text, the TCF one, which is accepted separately.
class IPrivacyPolicyService : public Trackable {
public:
    virtual const std::string& PrivacyPolicyLink() const = 0;
    virtual const std::string& TermsOfUseLink() const = 0;
    virtual bool IsGdprAccepted() const = 0;
    virtual bool IsTcfGdprAccepted() const = 0;
    virtual bool IsTcfGdprNeeded() const = 0;
    bool IsAllAccepted() const { return IsGdprAccepted() && !IsTcfGdprNeeded(); }

    // Shows the window, then the consent form, as far as each is due, and waits for the player.
    virtual Task<> InitializeGDPR() = 0;

    virtual void AcceptPrivacyPolicy() = 0;
    virtual void AcceptTcfPrivacyPolicy() = 0;
    virtual void OpenPrivacyPolicyLink() = 0;
    virtual void OpenTermsOfUseLink() = 0;
};

class PrivacyPolicyService final : public IPrivacyPolicyService, public IResolvable {
public:
    void ResolveDependencies(ServiceLocator& serviceLocator) override;

    const std::string& PrivacyPolicyLink() const override;
    const std::string& TermsOfUseLink() const override;
    bool IsGdprAccepted() const override;
    bool IsTcfGdprAccepted() const override;
    bool IsTcfGdprNeeded() const override;
    Task<> InitializeGDPR() override;
    void AcceptPrivacyPolicy() override;
    void AcceptTcfPrivacyPolicy() override;
    void OpenPrivacyPolicyLink() override;
    void OpenTermsOfUseLink() override;

private:
    Task<> ShowGdpr();

    const PrivacyPolicySettings* _privacyPolicySettings = nullptr;
    IConsentManager* _consentManager = nullptr;
};

} // namespace pindra::sdk
