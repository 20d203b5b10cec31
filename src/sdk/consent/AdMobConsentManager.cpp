/*
 * Brings the user through the AdMob consent form and tells analytics how it went. The platform's
 * callbacks only record results in flags or in a shared answer, and coroutines check these once a
 * frame, so several callers can wait for one request. `Initialize` comes first, as it fetches the
 * consent status and subscribes to module events. After that the initial form is shown if consent
 * is required, and the update form lets the user change the choice. A result that comes before
 * analytics is ready is cached and sent later.
 */
#include "sdk/consent/AdMobConsentManager.h"

#include "engine/core/Time.h"
#include "engine/storage/Preferences.h"
#include "sdk/Vossel.h"
#include "sdk/analytics/IAnalyticsManager.h"
#include "sdk/analytics/user/IAnalyticsUserService.h"
#include "sdk/device/AppUtility.h"
#include "sdk/settings/Settings.h"
#include "sdk/startup/ModulesInitializer.h"
#include "sdk/startup/StepTimer.h"
#include "sdk/utility/RoutineRunner.h"

namespace pindra::sdk {

using services::ConsentStatus;
using services::IConsentPlatform;

namespace {

ConsentStatus Status() {
    return IConsentPlatform::Get().Status();
}

// Counts from 1 when nothing is stored. The number rises only after a form closes without an
// error, so a failed one leaves its number to the next.
int FormNumber() {
    return Preferences::GetInt(AdMobConsentManager::FormNumberKey, 1);
}

// Null when there is no analytics manager, so callers must check the result.
IAnalyticsUserService* UserAnalytics() {
    const IAnalyticsManager* const analytics = Vossel::Resolve<IAnalyticsManager>();
    return analytics ? analytics->AnalyticsUserService() : nullptr;
}

} // namespace

std::string AdMobConsentManager::PluginVersion() const {
    return IConsentPlatform::Get().Version();
}

bool AdMobConsentManager::IsUserConsentRequired() const {
    return Status() == ConsentStatus::Required;
}

bool AdMobConsentManager::IsUserConsentMutable() const {
    // `Obtained` counts too, because a user who has already answered may change the answer.
    return Status() == ConsentStatus::Required || Status() == ConsentStatus::Obtained;
}

bool AdMobConsentManager::IsConsentFormAvailable() const {
    return _isConsentFormLoaded && IConsentPlatform::Get().IsConsentFormAvailable();
}

Task<> AdMobConsentManager::Initialize() {
    // `std::exchange` sets the flag and returns its old value. A second call thus returns at once,
    // even while the first is still waiting for the status.
    if (std::exchange(_isInitialized, true))
        co_return;

    const StepTimer timer(ModuleType::PrivacyPolicy);
    LogInfo("Start initializing AdMobConsentManager");
    // Subscribed before the wait below, so that analytics becoming ready in the meantime is not
    // missed.
    Vossel::Require<IModulesInitializer>().OnModuleInitialized.Subscribe(this,
                                                                         &AdMobConsentManager::OnModuleInitialized);
    co_await UpdateConsentStatus();
    timer.Report("admob_consent_init_time");
}

Task<> AdMobConsentManager::UpdateConsentStatus() {
    // Only the caller that finds the flag clear sends a request, and the others join the wait. The
    // flag is set before `Update`, so a callback that comes at once can clear it and the loop ends
    // immediately.
    if (!std::exchange(_isConsentInfoLoading, true))
        IConsentPlatform::Get().Update({.tagForUnderAgeOfConsent = false},
                                       std::bind_front(&AdMobConsentManager::OnInitializeConsentInfo, this));
    while (_isConsentInfoLoading)
        co_await NextFrame();
}

void AdMobConsentManager::OnInitializeConsentInfo(const MaybeError& error) {
    _isConsentInfoLoading = false;
    if (error)
        LogInfo("AdMobConsentManager: OnInitializeConsentInfo: Failed withErrorCode: {} and Message: {}", error->code,
                error->message);
    else
        LogInfo("AdMobConsentManager: OnInitializeConsentInfo: Success with Status: {}", EnumName(Status()));
    // Read after a failed update as well. If the platform still reports `Obtained`, the initial
    // form is not needed.
    _isInitialConsentFormPassed = Status() == ConsentStatus::Obtained;
}

Task<> AdMobConsentManager::LoadConsentForm() {
    // Stays empty for callers who join a running load and for later loads, so the load time is
    // reported once, by the caller that began the first load.
    std::optional<StepTimer> timer;
    if (!std::exchange(_isConsentFormLoading, true)) {
        if (std::exchange(_isFirstFormLoading, false))
            timer.emplace(ModuleType::PrivacyPolicy);
        LogInfo("AdMobConsentManager: Start loading consent form");
        IConsentPlatform::Get().LoadForm(std::bind_front(&AdMobConsentManager::OnConsentFormLoaded, this));
    }

    while (_isConsentFormLoading)
        co_await NextFrame();
    if (timer)
        timer->Report("admob_consent_form_load_time");
}

void AdMobConsentManager::OnConsentFormLoaded(const MaybeError& error) {
    // A failed load also clears an earlier success, so `IsConsentFormAvailable` stays false until
    // another load works.
    _isConsentFormLoaded = !error;
    _isConsentFormLoading = false;
    if (error)
        LogInfo("AdMobConsentManager: OnConsentFormLoaded: Form failed to load: Code: {} Message: {} ConsentStatus: {}",
                error->code, error->message, EnumName(Status()));
    else
        LogInfo("AdMobConsentManager: OnConsentFormLoaded: Success with ConsentStatus: {}", EnumName(Status()));
}

Task<> AdMobConsentManager::ShowInitialConsentForm() {
    if (!IsUserConsentRequired() || _isInitialConsentFormPassed)
        co_return;
    if (!IsConsentFormAvailable())
        co_await LoadConsentForm();
    // Checked again because the load may have failed. The form then does not count as passed, and
    // a later call can try again.
    if (!IsConsentFormAvailable())
        co_return;

    const StepTimer timer(ModuleType::PrivacyPolicy);
    co_await CoShowForm("OnCloseInitialConsentForm");
    _isInitialConsentFormPassed = true;
    timer.ReportWaitForUser("user_consent_time");
}

void AdMobConsentManager::TryShowUpdateConsentForm() {
    // An attempt still running blocks a new one, so repeated taps do not stack up forms. Without a
    // routine runner nothing happens.
    if (IRoutineRunner* const runner = Vossel::Resolve<IRoutineRunner>(); runner && !_updateAttempt.IsRunning())
        _updateAttempt = runner->Run(CoShowUpdateConsentForm());
}

Task<> AdMobConsentManager::CoShowUpdateConsentForm() {
    if (Status() == ConsentStatus::Unknown)
        co_await UpdateConsentStatus();
    if (!IsUserConsentMutable())
        co_return;

    // Loads a form each time, even if one is available, whereas the initial form uses one that is
    // already loaded.
    co_await LoadConsentForm();
    if (!IsConsentFormAvailable())
        co_return;

    OnConsentFormShowed.Raise();
    if (IAnalyticsUserService* const analytics = UserAnalytics())
        analytics->SendTryShowUpdateCmp(FormNumber());
    co_await CoShowForm("OnCloseUpdateConsentForm");
}

// `logHeading` is taken by value so that the coroutine owns the text while it is suspended.
Task<> AdMobConsentManager::CoShowForm(std::string logHeading) {
    CmpInfo info{.num = FormNumber()};
    const Seconds shownAt = Time::RealNow();

    // The outer optional tells whether the form has been answered, the inner one whether there was
    // an error, so a success is an outer value holding an empty inner one. The answer is shared
    // with the callback, which can still write to it if the coroutine is gone.
    const auto answer = std::make_shared<std::optional<MaybeError>>();
    IConsentPlatform::Get().ShowPrivacyOptionsForm([answer](const MaybeError& error) { answer->emplace(error); });
    while (!answer->has_value())
        co_await NextFrame();

    // Raised after an error too, so whoever reacted to the form being shown also learns that it is
    // over.
    OnConsentFormClosed.Raise();
    OnConsentStatusUpdate.Raise();
    if (const MaybeError& error = **answer) {
        LogInfo("AdMobConsentManager: {}: Code: {} Message: {}ConsentStatus: {}", logHeading, error->code,
                error->message, EnumName(Status()));
        co_return;
    }
    LogInfo("AdMobConsentManager: {}: ConsentStatus: {}", logHeading, EnumName(Status()));

    if (const AppUtility* const app = Vossel::Resolve<AppUtility>()) {
        // Read only now, after the form has closed, so the strings can reflect the new choice.
        // Without `AppUtility` they stay as they were in `info`.
        info.tcfString = app->GetCachedStringValue("IABTCF_TCString");
        info.additionalConsents = app->GetCachedStringValue("IABTCF_AddtlConsent");
    }
    info.time = Time::RealNow() - shownAt;
    // The form just closed keeps its number and the next one gets the following: the first is sent
    // as 1 and stores 2.
    Preferences::SetInt(FormNumberKey, info.num + 1);
    SendCmpInfo(info);
}

void AdMobConsentManager::SendCmpInfo(const CmpInfo& info) {
    // Holds one result, so a second form closed before analytics is ready replaces the first. If
    // analytics is ready but has no user service, the result is dropped.
    if (!Vossel::Require<IModulesInitializer>().IsModuleInitialized(ModuleType::Analytics))
        _cachedCmpFormInfo = info;
    else if (IAnalyticsUserService* const analytics = UserAnalytics())
        analytics->SendCmpClosed(info);
}

void AdMobConsentManager::OnModuleInitialized(ModuleType moduleType) {
    if (moduleType == ModuleType::Analytics && _cachedCmpFormInfo)
        SendCmpInfo(*std::exchange(_cachedCmpFormInfo, std::nullopt));
}

void AdMobConsentManager::ResetConsentStatus() {
    IConsentPlatform::Get().Reset();
}

void AdMobConfiguration::Configure() {
    // Without this setting no consent manager is bound here.
    if (Settings::Instance().privacyPolicy.useAdMobConsentForm)
        Vossel::GetServiceLocator().Bind<IConsentManager>().AsSingleton<AdMobConsentManager>();
}

} // namespace pindra::sdk
