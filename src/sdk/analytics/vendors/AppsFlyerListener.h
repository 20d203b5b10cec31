#pragma once

#include "engine/scene/Component.h"
#include "sdk/analytics/user/IAnalyticsUserService.h"
#include "services/analytics/IAppsFlyer.h"

#include <optional>

namespace pindra::sdk {

// AppsFlyer repeats the conversion data at every start. It is passed on only when it has changed, sorted by key and
// without the advertising ids.
class AppsFlyerListener final : public Component,
                                public IConversionSource,
                                public services::IAppsFlyerConversionData,
                                public services::IAppsFlyerValidateReceipt {
public:
    static constexpr const char* ConversionHashKey = "VosselSDK.AppsFlyer.ConversionHash";

    static std::optional<int> LastReceivedConversionHash();

    std::string_view ServiceName() const override { return "AppsFlyer"; }

    void OnConversionDataSuccess(std::string_view conversionData) override;
    void OnConversionDataFail(std::string_view) override {}
    void OnAppOpenAttribution(std::string_view) override {}
    void OnAppOpenAttributionFailure(std::string_view) override {}

    // A reply may quote the receipt, so only its arrival is logged.
    void DidFinishValidateReceipt(std::string_view result) override;
    void DidFinishValidateReceiptWithError(std::string_view error) override;
};

} // namespace pindra::sdk
