/*
 * Starts GameAnalytics and reports completed purchases to it as business events. The installer
 * adds a purchase adapter that talks to the SDK interface directly and needs no service object. Ad
 * revenue takes another path: `Initialize` subscribes the SDK to the impressions of the enabled
 * mediations, so the installer has no ads hook.
 */
#include "sdk/analytics/vendors/GameAnalyticsService.h"

#include "sdk/Vossel.h"
#include "sdk/advertising/AdvertisingSettings.h"
#include "sdk/analytics/AbstractAnalyticsInstaller.h"
#include "sdk/analytics/AnalyticsConfiguration.h"
#include "sdk/analytics/AnalyticsManagerSettings.h"
#include "sdk/analytics/purchases/AnalyticsInAppPurchases.h"
#include "sdk/logging/LoggingSettings.h"
#include "services/analytics/IGameAnalytics.h"

#include <charconv>

namespace pindra::sdk {

using services::IGameAnalytics;

namespace {

// Prices have two decimals, so their digits are the hundredths. Nothing when the number is too large.
std::optional<std::int64_t> ToHundredths(std::string price) {
    // Currency signs, spaces and separators all go, whatever the locale: "$1,234.56" becomes
    // "123456", which is 123456 hundredths.
    std::erase_if(price, [](char letter) { return letter < '0' || letter > '9'; });
    std::int64_t amount = 0;
    // Only overflow gives nothing. The largest amount is 9223372036854775807, so a price with 20
    // digits and no leading zero is refused. Text without digits is a different error, which
    // leaves `amount` at 0, and that 0 is returned.
    if (std::from_chars(price.data(), price.data() + price.size(), amount).ec == std::errc::result_out_of_range)
        return std::nullopt;
    return amount;
}

class GameAnalyticsInAppPurchases final : public CompletedPurchasesOnly {
public:
    void LogPurchaseSuccess(const FormattedPurchaseInfo& purchase, const PurchaseTransaction& transaction) override {
        const std::optional<std::int64_t> amount = ToHundredths(purchase.localizedPrice);
        // This tests whether there is an amount, not whether it is zero, so a price of 0 is still
        // reported. One that is too large is dropped as a whole, since a cut-off number would
        // distort the revenue.
        if (!amount) {
            LogError("GameAnalytics: the price {} of {} is too large to report", purchase.localizedPrice,
                     purchase.productId);
            return;
        }

        IGameAnalytics::Get().NewBusinessEventGooglePlay({.currency = purchase.currencyCode,
                                                          .amount = *amount,
                                                          .itemType = transaction.productType,
                                                          .itemId = purchase.productId,
                                                          .cartType = purchase.placement,
                                                          .receipt = transaction.receipt,
                                                          .signature = transaction.androidPurchaseSignature});
        LogInfo("GameAnalytics: Item purchased (productId: {})", purchase.productId);
    }
};

class GameAnalyticsInstaller final : public AbstractAnalyticsInstaller<GameAnalyticsSettings, GameAnalyticsService> {
    bool IsEnabled(const AnalyticsSettings& settings) const override { return settings.isGameAnalyticsEnabled; }

    void InstallAnalyticsIap(IAnalyticsInAppPurchasesService& purchases) override {
        purchases.AddAnalyticsInAppPurchases(std::make_shared<GameAnalyticsInAppPurchases>());
    }
};

} // namespace

void GameAnalyticsConfiguration::Configure() {
    Vossel::AddInstaller<GameAnalyticsInstaller>();
}

void GameAnalyticsService::Initialize(bool isTrackingEnabled) {
    IAnalytics::Initialize(isTrackingEnabled);
    LogInfo("Initialize GameAnalytics");

    IGameAnalytics& gameAnalytics = IGameAnalytics::Get();
    // Set before `Initialize`, so the choice already holds for what the SDK logs while starting.
    gameAnalytics.SetInfoLogEnabled(Vossel::Require<LoggingSettings>().IsExternalSdkInfoLogEnabled());
    gameAnalytics.Initialize(Vossel::Require<AnalyticsManagerSettings>().parentObject->CreateChild("GameAnalytics"));
    // Advertising settings may be unbound, and then no impressions are subscribed. The two checks
    // are independent, so both mediations can be subscribed at once.
    if (const auto* const advertising = Vossel::Resolve<AdvertisingSettings>()) {
        if (advertising->isIronSourceEnabled)
            gameAnalytics.SubscribeIronSourceImpressions();
        if (advertising->isAppLovinEnabled)
            gameAnalytics.SubscribeMaxImpressions();
    }
    // Reported right after the calls return, because `Initialize` of the SDK is given no callback.
    InvokeOnServiceInitialized(InitializationStatus::Success);
}

void GameAnalyticsService::SendEvent(std::string_view, const EventProperties&) {
    LogError("GameAnalytics event sending not supported");
}

} // namespace pindra::sdk
