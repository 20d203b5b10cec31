#pragma once

#include "engine/core/Event.h"
#include "sdk/advertising/AdType.h"

#include <algorithm>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace pindra::sdk {

// The record that every ad event carries. A text that does not apply to the event is empty.
struct AdActionParams {
    static constexpr const char* BannerAdTypeName = "banner";
    static constexpr const char* InterstitialAdTypeName = "interstitial";
    static constexpr const char* RewardedVideoAdTypeName = "video";

    using ImpressionValue = std::variant<std::string, double>;

    std::string mediationName;
    AdType adType = AdType::None;
    AdActionResultType actionResultType = AdActionResultType::Error;
    int errorCode = 0;
    std::string errorMessage;
    std::string adNetworkName;
    std::string adFormatName;
    std::string countryCode;
    double revenue = 0; // US dollars.
    std::string placement;
    std::string creativeId;

    // What the mediation service tells of a paid impression, in its own order and words.
    std::vector<std::pair<std::string, ImpressionValue>> impressionParameters;

    // The kind as analytics name it.
    std::string AdTypeName() const;

    void SetError(int code, std::string message);

    // Mediation services report an unknown revenue as a negative one.
    void SetRevenue(double value) { revenue = std::max(value, 0.0); }

    // Adds or replaces.
    void SetImpressionParameter(std::string key, ImpressionValue value);
};

using AdEvent = Event<const AdActionParams&>;

} // namespace pindra::sdk
