/*
 * Implements the ad record's less trivial operations: naming its kind for analytics, storing an
 * error, and adding or replacing impression parameters.
 */
#include "sdk/advertising/AdActionParams.h"

#include "sdk/Vossel.h"
#include "sdk/utility/CSharpUtility.h"

namespace pindra::sdk {

std::string AdActionParams::AdTypeName() const {
    switch (adType) {
    case AdType::RewardedVideo:
        return RewardedVideoAdTypeName;
    case AdType::Interstitial:
        return InterstitialAdTypeName;
    case AdType::Banner:
        return BannerAdTypeName;
    case AdType::None:
        return NameOf(adType);
    }
    // Reached by a combined value, such as RewardedVideo | Interstitial, which is 3 and matches no
    // case.
    LogError("Unsupported AdType: {}", NameOf(adType));
    return NameOf(adType);
}

void AdActionParams::SetError(int code, std::string message) {
    errorCode = code;
    errorMessage = std::move(message);
}

void AdActionParams::SetImpressionParameter(std::string key, ImpressionValue value) {
    // A linear search keeps the entries in order of arrival; a known key keeps its place and takes
    // the new value.
    const auto known = std::ranges::find(impressionParameters, key, [](const auto& entry) { return entry.first; });
    if (known != impressionParameters.end())
        known->second = std::move(value);
    else
        impressionParameters.emplace_back(std::move(key), std::move(value));
}

} // namespace pindra::sdk
