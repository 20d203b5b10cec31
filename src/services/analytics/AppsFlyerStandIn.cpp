/*
 * Plays the part of AppsFlyer without its SDK: events, purchases and ad revenue go to the
 * analytics journal, while answers to listeners are made up locally. `InitSDK` only keeps the
 * listener, and `StartSDK` starts the delayed delivery of conversion data to it, so they must be
 * called in that order. Whether a listener hears of success or failure depends on the network at
 * the moment of the answer.
 */
#include "engine/async/Wait.h"
#include "engine/storage/Preferences.h"
#include "services/Network.h"
#include "services/analytics/AnalyticsJournal.h"
#include "services/analytics/IAppsFlyer.h"

#include <nlohmann/json.hpp>

namespace pindra::services {
namespace {

constexpr std::string_view Vendor = "AppsFlyer";
constexpr std::string_view Version = "1.0 (stand-in)";
constexpr std::string_view HasLaunchedKey = "StandIn.AppsFlyer.HasLaunched";

// Counted in frames, as the other vendors' start-ups are, so that they are all over however slow a frame is.
constexpr int ConversionDelayFrames = 15;

// Every install is organic, and every receipt is valid.
class AppsFlyerStandIn final : public IAppsFlyer {
public:
    std::string PluginVersion() const override { return std::string(Version); }
    std::string GetAppsFlyerId() const override { return "local-install"; }

    void SetIsDebug(bool) override {}

    void InitSDK(std::string_view, std::string_view, Ref<IAppsFlyerConversionData> listener) override {
        _conversionListener = listener;
    }

    void EnableTCFDataCollection(bool) override {}
    void SetConsentDataForNonGdprUser() override {}
    // The delivery is tied to the lifetime of the listener, which `InitSDK` must have set by now.
    void StartSDK() override { AsyncDeliverConversionData().Start(_conversionListener.TargetLifetime()); }

    void SendEvent(std::string_view name, const EventValues& values) override {
        Json properties = Json::object();
        // A key that occurs twice keeps its last value, since the pairs become the members of one
        // JSON object.
        for (const auto& [key, value] : values)
            properties[key] = value;
        AnalyticsJournal::Record(Vendor, name, properties);
    }

    void ValidateAndSendInAppPurchase(const AppsFlyerPurchase& purchase,
                                      Ref<IAppsFlyerValidateReceipt> listener) override {
        // The purchase is recorded at once, even if validation then fails for lack of a network.
        // Of its fields only the price and the currency are written.
        SendEvent("af_purchase", {{"price", purchase.price}, {"currency", purchase.currency}});
        CallAfter(NextFrame(), listener.TargetLifetime(), [listener] {
            if (Network::IsReachable())
                listener->DidFinishValidateReceipt(R"({"result":true})");
            else
                listener->DidFinishValidateReceiptWithError("No network");
        });
    }

    std::string AdRevenueVersion() const override { return std::string(Version); }
    void SetAdRevenueIsDebug(bool) override {}
    void StartAdRevenue() override {}

    void LogAdRevenue(std::string_view network, AppsFlyerMediation mediation, double revenue,
                      std::string_view currency) override {
        AnalyticsJournal::Record(
            Vendor, "af_ad_revenue",
            {{"network", network}, {"mediation", mediation}, {"revenue", revenue}, {"currency", currency}});
    }

private:
    Task<> AsyncDeliverConversionData() {
        for (int frame = 0; frame < ConversionDelayFrames; ++frame)
            co_await NextFrame();

        // This comes before the launch key is touched, so a run without a network does not use up
        // the first launch.
        if (!Network::IsReachable()) {
            _conversionListener->OnConversionDataFail("No network");
            co_return;
        }
        // Read before the key is set on the next line, or no launch would ever count as the first.
        // A failed run, then two good ones, report a failure, `true` and `false`.
        const bool isFirstLaunch = !Preferences::HasKey(HasLaunchedKey);
        Preferences::SetInt(HasLaunchedKey, 1);
        _conversionListener->OnConversionDataSuccess(JsonText(
            {{"af_status", "Organic"}, {"af_message", "organic install"}, {"is_first_launch", isFirstLaunch}}));
    }

    Ref<IAppsFlyerConversionData> _conversionListener;
};

} // namespace

std::unique_ptr<IAppsFlyer> IAppsFlyer::CreateStandIn() {
    return std::make_unique<AppsFlyerStandIn>();
}

} // namespace pindra::services
