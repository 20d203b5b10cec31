/*
 * Gives the game free functions that pass each report to the matching service. Every function
 * looks its service up through Find and drops the report when that gives null; nothing is queued
 * for later. Purchases are first turned into their text form by Format, and heartbeat figures are
 * filtered before they are passed on.
 */
#include "sdk/analytics/CommonEvents.h"

#include "sdk/Vossel.h"
#include "sdk/analytics/game/IAnalyticsGameService.h"
#include "sdk/analytics/heartbeat/IHeartbeatService.h"
#include "sdk/utility/CSharpUtility.h"

namespace pindra::sdk::CommonEvents {
namespace {

// Only a service that was found is remembered, since the SDK may bind it later.
template <class Service>
Service* Find() {
    // Each service type has its own cached pointer, as every instantiation of the template has its
    // own static. While it is null, each call asks again; once it is set, no more lookups are
    // made. The pointer isn't owned, so the service must live as long as it is cached.
    static RunLocal<Service*> cached;
    if (!*cached)
        *cached = Vossel::Resolve<Service>();
    return *cached;
}

// Both prices become text here, before the fan-out, so every vendor is given the same digits.
FormattedPurchaseInfo Format(const PurchaseInfo& purchase) {
    return {.placement = purchase.placement,
            .productId = purchase.productId,
            .productName = purchase.productName,
            .currencyCode = purchase.currencyCode,
            .localizedPrice = CSharpUtility::ToStringInvariant(purchase.localizedPrice),
            .realPrice = CSharpUtility::ToStringInvariant(purchase.realPrice)};
}

} // namespace

void LogStoreShow() {
    if (auto* const purchases = Find<IAnalyticsInAppPurchasesService>())
        purchases->LogStoreShow();
}

void LogOfferShow(std::string_view offerType, std::string_view offerName, std::string_view productName) {
    if (auto* const purchases = Find<IAnalyticsInAppPurchasesService>())
        purchases->LogOfferShow(offerType, offerName, productName);
}

void LogPurchaseInit(const PurchaseInfo& purchase) {
    // Formatting happens only once a service is found, so a dropped report costs no conversion.
    if (auto* const purchases = Find<IAnalyticsInAppPurchasesService>())
        purchases->LogPurchaseInit(Format(purchase));
}

void LogPurchaseSuccess(const PurchaseInfo& purchase, const PurchaseTransaction& transaction) {
    if (auto* const purchases = Find<IAnalyticsInAppPurchasesService>())
        purchases->LogPurchaseSuccess(Format(purchase), transaction);
}

void LogPurchaseError(const PurchaseInfo& purchase, std::string_view errorMessage) {
    if (auto* const purchases = Find<IAnalyticsInAppPurchasesService>())
        purchases->LogPurchaseError(Format(purchase), errorMessage);
}

void NotifyLevelStart(int level, std::string_view levelId, const EventProperties& data) {
    if (auto* const game = Find<IAnalyticsGameService>())
        game->NotifyLevelStart(level, levelId, data);
}

void NotifyLevelContinue(int level, std::string_view levelId, const EventProperties& data) {
    if (auto* const game = Find<IAnalyticsGameService>())
        game->NotifyLevelContinue(level, levelId, data);
}

// Wins and failures take the same path; the flag is passed on and not acted on here.
void NotifyLevelCompleted(int level, std::string_view levelId, bool completed, const EventProperties& data) {
    if (auto* const game = Find<IAnalyticsGameService>())
        game->NotifyLevelCompleted(level, levelId, completed, data);
}

// A missing level number is passed on as an empty optional, so a screen outside any level needs no
// made-up number.
void SendScreenShow(std::string_view screenName, std::optional<int> levelNumber, const EventProperties& parameters) {
    if (auto* const game = Find<IAnalyticsGameService>())
        game->SendScreenShow(screenName, levelNumber, parameters);
}

void SendScreenAction(std::string_view screenName, std::string_view screenAction, std::optional<int> levelNumber,
                      const EventProperties& parameters) {
    if (auto* const game = Find<IAnalyticsGameService>())
        game->SendScreenAction(screenName, screenAction, levelNumber, parameters);
}

// Needs only HeartbeatCurrentValues, which is bound before the analytics module is installed, so a
// getter can be registered early. An empty getter is dropped, since calling one would throw
// std::bad_function_call.
void AddCurrentCurrencyValue(std::string_view name, std::function<float()> getter) {
    if (auto* const values = Find<HeartbeatCurrentValues>(); values && getter && !IsBlank(name))
        values->Add(std::string(name), std::move(getter));
}

void AddCurrencyIncome(std::string_view name, float value) {
    // The comparison drops NaN too, as NaN > 0 is false.
    if (auto* const heartbeat = Find<IHeartbeatService>(); heartbeat && value > 0 && !IsBlank(name))
        heartbeat->AddCurrencyIncome(name, value);
}

// Takes the amount spent as a positive number: 50 is passed on, while -50 is dropped.
void AddCurrencyExpense(std::string_view name, float value) {
    if (auto* const heartbeat = Find<IHeartbeatService>(); heartbeat && value > 0 && !IsBlank(name))
        heartbeat->AddCurrencyExpense(name, value);
}

// Only the name is checked, so a count of 0 or below is passed on, unlike a currency amount. The
// count goes to an Add method, whatever the Set in this name suggests.
void SetGameSpecificAction(std::string_view name, int count) {
    if (auto* const heartbeat = Find<IHeartbeatService>(); heartbeat && !IsBlank(name))
        heartbeat->AddGameSpecificAction(name, count);
}

} // namespace pindra::sdk::CommonEvents
