/*
 * Passes the game's privacy calls on to services that are looked up anew at each call, so a query
 * or command copes with a service that is not bound. `Setup` hooks into the start of
 * initialization; from there the consent manager's closing event is relayed to an event of this
 * namespace. The game can therefore subscribe before any consent manager exists.
 */
#include "sdk/privacy/VosselPrivacyPolicy.h"

#include "sdk/Vossel.h"
#include "sdk/consent/IConsentManager.h"
#include "sdk/privacy/PrivacyPolicyService.h"
#include "sdk/privacy/PrivacyPolicySettings.h"

namespace pindra::sdk::VosselPrivacyPolicy {

namespace {

void OnCmpFormClosedOrFailed() {
    LogInfo("CMP form closed.");
    OnConsentFormClosed().Raise();
}

void OnVosselInitStarted() {
    // The manager is looked up only once initialization starts. If none is bound by then, nothing
    // is relayed in that run.
    if (IConsentManager* const consent = Vossel::Resolve<IConsentManager>())
        consent->OnConsentFormClosed.Subscribe(Lifetime::Endless(), OnCmpFormClosedOrFailed);
}

} // namespace

void Setup() {
    Vossel::OnInitializationStarted->Subscribe(Lifetime::Endless(), OnVosselInitStarted);
}

void SetPrivacyPolicyTexts(const PrivacyPolicyTexts& texts) {
    // Binds the texts on the first call only; a later call refills the object that is already
    // bound.
    if (!Vossel::Resolve<PrivacyPolicyTexts>())
        Vossel::GetServiceLocator().Bind<PrivacyPolicyTexts>().AsSingleton();
    Vossel::Require<PrivacyPolicyTexts>().FillTexts(texts);
}

bool IsAllGdprAccepted() {
    // `SettingsInstaller` binds this section only when the module is switched on. With the section
    // bound but no service to ask, the answer below is false.
    if (!Vossel::Resolve<PrivacyPolicySettings>())
        return true;
    const IPrivacyPolicyService* const service = Vossel::Resolve<IPrivacyPolicyService>();
    return service && service->IsAllAccepted();
}

void ShowPrivacyPolicy() {
    if (IPrivacyPolicyService* const service = Vossel::Resolve<IPrivacyPolicyService>())
        service->OpenPrivacyPolicyLink();
}

void ShowTermsOfUse() {
    if (IPrivacyPolicyService* const service = Vossel::Resolve<IPrivacyPolicyService>())
        service->OpenTermsOfUseLink();
}

bool IsConsentFormAvailable() {
    const IConsentManager* const consent = Vossel::Resolve<IConsentManager>();
    return consent && consent->IsConsentFormAvailable();
}

void ShowUpdateConsentForm() {
    if (IConsentManager* const consent = Vossel::Resolve<IConsentManager>())
        consent->TryShowUpdateConsentForm();
}

void ResetConsentFormStatus() {
    if (IConsentManager* const consent = Vossel::Resolve<IConsentManager>())
        consent->ResetConsentStatus();
}

Event<>& OnConsentFormClosed() {
    // Created on first use, so it is ready for a subscriber whatever the order in which files are
    // initialized.
    static RunLocal<Event<>> event;
    return *event;
}

} // namespace pindra::sdk::VosselPrivacyPolicy
