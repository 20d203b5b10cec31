#pragma once

#include "sdk/advertising/AdActionParams.h"
#include "services/mediation/IAdMediation.h"

namespace pindra::sdk {

namespace AppLovinConstants {

inline constexpr const char* AmazonAdapterName = "Amazon Ad Marketplace";

namespace ImpressionParameters {

inline constexpr const char* AdUnitId = "adUnitId";
inline constexpr const char* AdFormat = "adFormat";
inline constexpr const char* NetworkName = "networkName";
inline constexpr const char* Placement = "placement";
inline constexpr const char* Revenue = "revenue";
inline constexpr const char* CountryCode = "countryCode";
inline constexpr const char* NetworkPlacement = "networkPlacement";

} // namespace ImpressionParameters
} // namespace AppLovinConstants

// Fills an event's record from what the mediation tells.
namespace AppLovinAdActionParams {

AdActionParams WithBaseParameters(AdActionParams ad, const services::AdInfo& adInfo);

// The base parameters too.
AdActionParams WithImpressionParameters(AdActionParams ad, const services::AdInfo& adInfo);
AdActionParams WithError(AdActionParams ad, const services::AdError& error);

} // namespace AppLovinAdActionParams
} // namespace pindra::sdk
