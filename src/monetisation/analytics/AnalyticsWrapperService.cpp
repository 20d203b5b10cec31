/*
 * Collects the properties of a game event at the call, packs them into a closure and leaves it
 * with Preferences::AfterSaved, to be run against the sender later. Every report ends in Send.
 * Plain events get there through SendEvent, which adds a name and recipients, while level starts
 * and ends, store showings and purchase steps call the sender's own methods. Load must come before
 * any event that carries a level, because the number is read from the service it stores.
 */
#include "monetisation/analytics/AnalyticsWrapperService.h"

#include "economy/progress/ProgressLevelService.h"
#include "engine/core/Saturate.h"
#include "engine/storage/Preferences.h"
#include "monetisation/analytics/AnalyticsKeys.h"

namespace pindra::monetisation {

namespace {

using namespace AnalyticsParameterKey;

// Both flags are true by default, so nothing needs to be set.
constexpr AnalyticsRecipients Both;
// Only isTelvio is turned off; isAppMetrica keeps its default of true.
constexpr AnalyticsRecipients AppMetricaOnly{.isTelvio = false};

} // namespace

// The closure holds its own shared_ptr to the sender and does not capture `this`, so the sender is
// still alive when the closure runs, even if this service is gone by then.
void AnalyticsWrapperService::Send(std::function<void(IAnalyticsSender&)> send) const {
    Preferences::AfterSaved([sender = _sender, send = std::move(send)] { send(*sender); });
}

// The name is copied into a std::string because the closure may run after the caller's characters
// are gone. The properties are already this method's own and are moved in.
void AnalyticsWrapperService::SendEvent(std::string_view eventName, sdk::EventProperties properties,
                                        AnalyticsRecipients recipients) const {
    Send([name = std::string(eventName), properties = std::move(properties), recipients](IAnalyticsSender& sender) {
        sender.SendEvent(name, properties, recipients);
    });
}

// The service is referred to and not copied, so each event reads the level number as it stands at
// that moment. It must therefore stay alive while events are reported.
void AnalyticsWrapperService::Load(economy::ProgressLevelService& progressLevelService) {
    _progress = progressLevelService;
}

// Adds the number and the id of one level, so that the two agree. At level 8 they are 8 and
// "id_level_8"; with isPreviousLevel they are 7 and "id_level_7". The addition saturates, so
// stepping back from the lowest int does not overflow.
sdk::EventProperties AnalyticsWrapperService::WithLevel(sdk::EventProperties properties, bool isPreviousLevel) const {
    const int number = SaturatingAdd(_progress->LevelNumber(), isPreviousLevel ? -1 : 0);
    properties.Set(LevelNumber, number);
    properties.Set(LevelId, AnalyticsValueKey::LevelIdPrefix + std::to_string(number));
    return properties;
}

void AnalyticsWrapperService::GameStartLevel() {
    // WithLevel runs while the closure is being made, not when it is run, so the event keeps this
    // level even if the number moves on before the save.
    Send([properties = WithLevel()](IAnalyticsSender& sender) { sender.NotifyLevelStart(properties); });
}

void AnalyticsWrapperService::GameCompleteLevel() {
    Send([properties = WithLevel()](IAnalyticsSender& sender) { sender.NotifyLevelCompleted(properties, true); });
}

// A failure takes the same path as a completion and differs only in the flag.
void AnalyticsWrapperService::GameFailLevel() {
    Send([properties = WithLevel()](IAnalyticsSender& sender) { sender.NotifyLevelCompleted(properties, false); });
}

void AnalyticsWrapperService::GameRestartLevel(std::string_view spendCurrencyName) {
    SendEvent(AnalyticsEventKey::GameRestartLevel, WithLevel({{Name, spendCurrencyName}}), Both);
}

void AnalyticsWrapperService::GameLeaveLevel() {
    SendEvent(AnalyticsEventKey::GameLeaveLevel, WithLevel(), Both);
}

void AnalyticsWrapperService::EarnVirtualCurrency(std::string_view currencyName, std::string_view placement,
                                                  int valueBefore, int deltaValue, bool isSendPreviousLevelNumber) {
    ChangeVirtualCurrency(AnalyticsEventKey::VirtualCurrencyEarn, currencyName, placement, valueBefore, deltaValue,
                          isSendPreviousLevelNumber);
}

void AnalyticsWrapperService::SpendVirtualCurrency(std::string_view currencyName, std::string_view placement,
                                                   int valueBefore, int deltaValue, bool isSendPreviousLevelNumber) {
    ChangeVirtualCurrency(AnalyticsEventKey::VirtualCurrencySpend, currencyName, placement, valueBefore, deltaValue,
                          isSendPreviousLevelNumber);
}

// The shared body of earning and spending, which differ only in the event name. The delta is
// passed on as given, with no sign added for a spend.
void AnalyticsWrapperService::ChangeVirtualCurrency(std::string_view eventName, std::string_view currencyName,
                                                    std::string_view placement, int valueBefore, int deltaValue,
                                                    bool isSendPreviousLevelNumber) {
    const sdk::EventProperties change{
        {Name, currencyName}, {Placement, placement}, {CurrentValue, valueBefore}, {Value, deltaValue}};
    SendEvent(eventName, WithLevel(change, isSendPreviousLevelNumber), Both);
}

// Sends the level number without the level id, unlike the events built by WithLevel.
void AnalyticsWrapperService::MetaLocationsEnter() {
    SendEvent(AnalyticsEventKey::MetaEnter, {{LevelNumber, _progress->LevelNumber()}}, Both);
}

void AnalyticsWrapperService::MetaLocationsPressBuild(std::string_view locationId) {
    SendLocationEvent(AnalyticsEventKey::PressBuildButton, locationId);
}

void AnalyticsWrapperService::MetaLocationCompleted(std::string_view locationId) {
    SendLocationEvent(AnalyticsEventKey::LocationCompleted, locationId);
}

void AnalyticsWrapperService::SendLocationEvent(std::string_view eventName, std::string_view locationId) {
    SendEvent(eventName, {{LevelNumber, _progress->LevelNumber()}, {LocationId, locationId}}, Both);
}

void AnalyticsWrapperService::AdsCompleteShowRewarded(std::string_view placement) {
    SendEvent(AnalyticsEventKey::CompleteShowRewarded, {{Placement, placement}}, AppMetricaOnly);
}

void AnalyticsWrapperService::AdsCompleteShowInterstitial(std::string_view placement) {
    SendEvent(AnalyticsEventKey::CompleteShowInterstitial, {{Placement, placement}}, AppMetricaOnly);
}

void AnalyticsWrapperService::StoreShow() {
    Send([](IAnalyticsSender& sender) { sender.StoreShow(); });
}

// The purchase is captured by value, because the caller's object may be gone when the closure
// runs.
void AnalyticsWrapperService::PurchaseInitiate(const sdk::PurchaseInfo& purchase) {
    Send([purchase](IAnalyticsSender& sender) { sender.PurchaseInitiate(purchase); });
}

void AnalyticsWrapperService::PurchaseSuccess(const sdk::PurchaseInfo& purchase,
                                              const sdk::PurchaseTransaction& transaction) {
    // One purchase makes two reports: the full one through the sender's purchase method, and a
    // plain event for AppMetrica with just the product id.
    Send([purchase, transaction](IAnalyticsSender& sender) { sender.PurchaseSuccess(purchase, transaction); });
    SendEvent(AnalyticsEventKey::Purchase, {{IdInApp, purchase.productId}}, AppMetricaOnly);
}

void AnalyticsWrapperService::PurchaseError(const sdk::PurchaseInfo& purchase, std::string_view errorMessage) {
    // The message is copied for the same reason as an event name: a view could dangle by the time
    // it is sent.
    Send([purchase, error = std::string(errorMessage)](IAnalyticsSender& sender) {
        sender.PurchaseError(purchase, error);
    });
}

void AnalyticsWrapperService::OfferShow(std::string_view placement, std::string_view productId) {
    // The placement is the property's key here, not a value under Placement: the placement "shop"
    // with the product "pack_1" is sent as "shop" = "pack_1".
    SendEvent(AnalyticsEventKey::SpecialOfferShow, {{std::string(placement), productId}}, Both);
}

void AnalyticsWrapperService::OfferPurchased(std::string_view placement, std::string_view productId) {
    SendEvent(AnalyticsEventKey::SpecialOfferPurchased, {{std::string(placement), productId}}, Both);
}

} // namespace pindra::monetisation
