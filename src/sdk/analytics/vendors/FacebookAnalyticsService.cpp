/*
 * Starts the Facebook SDK and reports whether that worked. `Initialize` only sends the request,
 * and `OnInitComplete` does the rest when the SDK answers: it sets the privacy options, checks the
 * result and activates the app.
 */
#include "sdk/analytics/vendors/FacebookAnalyticsService.h"

#include "sdk/Vossel.h"
#include "sdk/analytics/AbstractAnalyticsInstaller.h"
#include "sdk/analytics/AnalyticsConfiguration.h"
#include "services/analytics/IFacebook.h"

namespace pindra::sdk {

using services::IFacebook;

namespace {

class FacebookInstaller final : public AbstractAnalyticsInstaller<FacebookSDKSettings, FacebookAnalyticsService> {
    bool IsEnabled(const AnalyticsSettings& settings) const override { return settings.isFacebookEnabled; }
};

} // namespace

void FacebookAnalyticsConfiguration::Configure() {
    Vossel::AddInstaller<FacebookInstaller>();
}

void FacebookAnalyticsService::Initialize(bool isTrackingEnabled) {
    IAnalytics::Initialize(isTrackingEnabled);
    LogInfo("Initialize Facebook");
    // The tracking flag is bound in because the callback has no other way to get it. The bound
    // `this` is a plain pointer, so the service must still exist when the SDK answers.
    IFacebook::Get().Init(std::bind_front(&FacebookAnalyticsService::OnInitComplete, this, isTrackingEnabled));
}

void FacebookAnalyticsService::SendEvent(std::string_view, const EventProperties&) {
    LogError("Facebook Analytics event sending not supported");
}

void FacebookAnalyticsService::SetFBAdvertiserTracking(bool isEnabled) {
    IFacebook::Get().SetAdvertiserTrackingEnabled(isEnabled);
    IFacebook::Get().SetAdvertiserIdCollectionEnabled(isEnabled);
}

void FacebookAnalyticsService::OnInitComplete(bool isTrackingEnabled) {
    IFacebook& facebook = IFacebook::Get();
    LogInfo("Enable Facebook Core LDU");
    // Data limits and tracking flags are set before `ActivateApp`, so they already apply when the
    // app is activated. They are set even if the check below then fails.
    facebook.SetDataProcessingOptions("LDU", 0, 0);
    SetFBAdvertiserTracking(isTrackingEnabled);

    if (!facebook.IsInitialized()) {
        LogError("Facebook SDK is not initialized");
        InvokeOnServiceInitialized(InitializationStatus::Failed);
        return;
    }
    facebook.ActivateApp();
    InvokeOnServiceInitialized(InitializationStatus::Success);
}

} // namespace pindra::sdk
