/*
 * Describes what the game asks of AppsFlyer and the two listeners through which answers come back.
 * Conversion data goes to the listener given to `InitSDK`, and the result of a purchase check to
 * the one passed with that purchase. Plain events and ad revenue have no answer.
 */
#pragma once

#include "services/OutsideService.h"

#include <string>
#include <string_view>
#include <vector>

namespace pindra::services {

// Each argument is JSON text, or the text of an error.
class IAppsFlyerConversionData {
public:
    virtual ~IAppsFlyerConversionData() = default;

    virtual void OnConversionDataSuccess(std::string_view conversionData) = 0;
    virtual void OnConversionDataFail(std::string_view error) = 0;
    virtual void OnAppOpenAttribution(std::string_view attributionData) = 0;
    virtual void OnAppOpenAttributionFailure(std::string_view error) = 0;
};

class IAppsFlyerValidateReceipt {
public:
    virtual ~IAppsFlyerValidateReceipt() = default;

    virtual void DidFinishValidateReceipt(std::string_view result) = 0;
    virtual void DidFinishValidateReceiptWithError(std::string_view error) = 0;
};

// The price is text, not a number, so that it can go straight into `EventValues`, whose values are
// strings.
struct AppsFlyerPurchase {
    std::string publicKey;
    std::string signature;
    std::string purchaseJson;
    std::string price;
    std::string currency;
};

// The numbers are explicit and have gaps, so a new entry needs its own: one added after
// `AppLovinMax` without a number would become 4.
enum class AppsFlyerMediation { IronSource = 2, AppLovinMax = 3, Custom = 12 };

// Attribution, together with the connector that reports ad revenue. Listeners are called on a later frame.
class IAppsFlyer : public OutsideService<IAppsFlyer> {
public:
    using EventValues = std::vector<std::pair<std::string, std::string>>;

    static std::unique_ptr<IAppsFlyer> CreateStandIn();

    virtual std::string PluginVersion() const = 0;
    virtual std::string GetAppsFlyerId() const = 0;

    virtual void SetIsDebug(bool isDebug) = 0;
    virtual void InitSDK(std::string_view devKey, std::string_view appId, Ref<IAppsFlyerConversionData> listener) = 0;

    // AppsFlyer then reads the consent form's answer by itself.
    virtual void EnableTCFDataCollection(bool isEnabled) = 0;
    virtual void SetConsentDataForNonGdprUser() = 0;
    // Call it after `InitSDK`, whose listener receives the outcome of the start.
    virtual void StartSDK() = 0;

    virtual void SendEvent(std::string_view name, const EventValues& values) = 0;
    virtual void ValidateAndSendInAppPurchase(const AppsFlyerPurchase& purchase,
                                              Ref<IAppsFlyerValidateReceipt> listener) = 0;

    virtual std::string AdRevenueVersion() const = 0;
    virtual void SetAdRevenueIsDebug(bool isDebug) = 0;
    virtual void StartAdRevenue() = 0;
    virtual void LogAdRevenue(std::string_view network, AppsFlyerMediation mediation, double revenue,
                              std::string_view currency) = 0;
};

} // namespace pindra::services
