/*
 * Hands events on to the SDK along two paths. Plain events go to the vendors that the recipient
 * flags choose, each looked up at the time of sending. Levels, purchases and store showings go
 * through CommonEvents, where there are no recipients to choose. For levels, the number and the id
 * are first taken out of the property set, because CommonEvents wants them as separate arguments.
 */
#include "monetisation/analytics/AnalyticsSenderVossel.h"

#include "monetisation/analytics/AnalyticsKeys.h"
#include "sdk/Vossel.h"
#include "sdk/analytics/CommonEvents.h"
#include "sdk/analytics/telvio/TelvioService.h"
#include "sdk/analytics/vendors/AppMetricaAnalyticsService.h"

namespace pindra::monetisation {

using namespace sdk;

namespace {

template <class Vendor>
void SendTo(std::string_view eventName, const EventProperties& properties) {
    // A null result drops the event for this vendor alone; the other one, sent to by a separate
    // call, is not affected.
    if (Vendor* const vendor = Vossel::Resolve<Vendor>())
        vendor->SendEvent(eventName, properties);
}

// The property must be present and held as std::int64_t, since std::get does not convert between
// types.
int LevelNumberOf(const EventProperties& level) {
    return static_cast<int>(std::get<std::int64_t>(level.Find(AnalyticsParameterKey::LevelNumber)->Get()));
}

// Returns a reference rather than a copy, so the property set must outlive its use.
const std::string& LevelIdOf(const EventProperties& level) {
    return std::get<std::string>(level.Find(AnalyticsParameterKey::LevelId)->Get());
}

} // namespace

void AnalyticsSenderVossel::SendEvent(std::string_view eventName, const EventProperties& properties,
                                      AnalyticsRecipients recipients) {
    // The flags are tested independently: an event can go to both vendors, to one or to neither.
    if (recipients.isTelvio)
        SendTo<TelvioService>(eventName, properties);
    if (recipients.isAppMetrica)
        SendTo<AppMetricaAnalyticsService>(eventName, properties);
}

void AnalyticsSenderVossel::NotifyLevelStart(const EventProperties& properties) {
    CommonEvents::NotifyLevelStart(LevelNumberOf(properties), LevelIdOf(properties));
}

void AnalyticsSenderVossel::NotifyLevelCompleted(const EventProperties& properties, bool completed) {
    CommonEvents::NotifyLevelCompleted(LevelNumberOf(properties), LevelIdOf(properties), completed);
}

void AnalyticsSenderVossel::PurchaseSuccess(const PurchaseInfo& purchase, const PurchaseTransaction& transaction) {
    CommonEvents::LogPurchaseSuccess(purchase, transaction);
}

void AnalyticsSenderVossel::StoreShow() {
    CommonEvents::LogStoreShow();
}

void AnalyticsSenderVossel::PurchaseInitiate(const PurchaseInfo& purchase) {
    CommonEvents::LogPurchaseInit(purchase);
}

void AnalyticsSenderVossel::PurchaseError(const PurchaseInfo& purchase, std::string_view errorMessage) {
    CommonEvents::LogPurchaseError(purchase, errorMessage);
}

} // namespace pindra::monetisation
