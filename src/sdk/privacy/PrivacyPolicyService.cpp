/*
 * Keeps the player's acceptances as two flags in the preferences and holds up initialization until
 * those that are due are set. ShowGdpr opens the window and then checks the flags every frame,
 * while the window's controller sets them through the accept methods. The two sides share nothing
 * but these flags.
 */
#include "sdk/privacy/PrivacyPolicyService.h"

#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "sdk/Vossel.h"
#include "sdk/consent/IConsentManager.h"
#include "sdk/privacy/PrivacyPolicySettings.h"
#include "sdk/startup/StepTimer.h"
#include "sdk/utility/RoutineRunner.h"
#include "sdk/web/IWebPresenter.h"

namespace pindra::sdk {

using namespace PrivacyPolicyConstants;

namespace {

void Accept(std::string_view key) {
    Preferences::SetInt(key, 1);
    // Written out at once, so that the answer is not lost if the app is killed soon after.
    Preferences::Flush();
}

void Open(const std::string& url) {
    // Without a web presenter the click does nothing.
    if (IWebPresenter* const presenter = Vossel::WebPresenter())
        presenter->Show(url);
}

} // namespace

void PrivacyPolicyService::ResolveDependencies(ServiceLocator& serviceLocator) {
    _privacyPolicySettings = &serviceLocator.Require<PrivacyPolicySettings>();
    // The consent manager is optional and may be null, unlike the settings. Code that uses it has
    // to check first.
    _consentManager = serviceLocator.Resolve<IConsentManager>();
}

const std::string& PrivacyPolicyService::PrivacyPolicyLink() const {
    return _privacyPolicySettings->androidPrivacyPolicyLink;
}

const std::string& PrivacyPolicyService::TermsOfUseLink() const {
    return _privacyPolicySettings->androidTermsLink;
}

bool PrivacyPolicyService::IsGdprAccepted() const {
    return Preferences::GetInt(GdprKey) != 0;
}

bool PrivacyPolicyService::IsTcfGdprAccepted() const {
    return Preferences::GetInt(TcfGdprKey) != 0;
}

bool PrivacyPolicyService::IsTcfGdprNeeded() const {
    // True only while the TCF text is unaccepted and the manager says that consent can be changed.
    // A player who accepted the policy earlier can therefore see the window again, for the TCF
    // text alone.
    return !IsTcfGdprAccepted() && _consentManager && _consentManager->IsUserConsentMutable();
}

Task<> PrivacyPolicyService::InitializeGDPR() {
    if (!_consentManager) {
        co_await ShowGdpr();
        co_return;
    }

    // Comes before ShowGdpr, which asks the manager whether the TCF acceptance is due.
    co_await _consentManager->Initialize();

    // The form loads while the player reads.
    if (_consentManager->IsUserConsentMutable())
        Vossel::Require<IRoutineRunner>().Run(_consentManager->LoadConsentForm());
    co_await ShowGdpr();
    // Waits for the window to be gone, so the two never compete for the player.
    co_await _consentManager->ShowInitialConsentForm();
}

Task<> PrivacyPolicyService::ShowGdpr() {
    // A player who has accepted everything sees no window, and no waiting time is reported.
    if (IsAllAccepted())
        co_return;

    LogInfo("Request GDPR");
    const StepTimer timer(ModuleType::PrivacyPolicy);
    const Ref<SceneObject> window =
        Scenes::Persistent().Instantiate("PrivacyPolicyWindow", _privacyPolicySettings->privacyPolicyWindowTemplate);
    while (!IsAllAccepted())
        co_await NextFrame();

    window->Destroy();
    timer.ReportWaitForUser("user_gdpr_time");
}

void PrivacyPolicyService::AcceptPrivacyPolicy() {
    Accept(GdprKey);
}

void PrivacyPolicyService::AcceptTcfPrivacyPolicy() {
    Accept(TcfGdprKey);
}

void PrivacyPolicyService::OpenPrivacyPolicyLink() {
    Open(PrivacyPolicyLink());
}

void PrivacyPolicyService::OpenTermsOfUseLink() {
    Open(TermsOfUseLink());
}

} // namespace pindra::sdk
