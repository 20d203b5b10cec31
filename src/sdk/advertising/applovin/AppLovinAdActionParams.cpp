/*
 * Copies the mediation's ad and error details into a record taken by value and returns it, so
 * calls can be nested around a freshly created record.
 */
#include "sdk/advertising/applovin/AppLovinAdActionParams.h"

namespace pindra::sdk::AppLovinAdActionParams {

AdActionParams WithBaseParameters(AdActionParams ad, const services::AdInfo& adInfo) {
    // Replaces whatever placement the caller had put in, even with an empty one.
    ad.placement = adInfo.placement;
    ad.adNetworkName = adInfo.networkName;
    ad.adFormatName = adInfo.adFormat;
    ad.countryCode = services::IAdMediation::Get().GetSdkConfiguration().countryCode;
    ad.SetRevenue(adInfo.revenue);
    ad.creativeId = adInfo.creativeId;
    return ad;
}

AdActionParams WithImpressionParameters(AdActionParams ad, const services::AdInfo& adInfo) {
    namespace Key = AppLovinConstants::ImpressionParameters;

    // Must come first: the revenue and country code below are read back from the record, not from
    // adInfo.
    ad = WithBaseParameters(std::move(ad), adInfo);
    ad.SetImpressionParameter(Key::AdUnitId, adInfo.adUnitId);
    ad.SetImpressionParameter(Key::AdFormat, adInfo.adFormat);
    ad.SetImpressionParameter(Key::NetworkName, adInfo.networkName);
    ad.SetImpressionParameter(Key::Placement, adInfo.placement);
    ad.SetImpressionParameter(Key::Revenue, ad.revenue);
    ad.SetImpressionParameter(Key::CountryCode, ad.countryCode);
    ad.SetImpressionParameter(Key::NetworkPlacement, adInfo.networkPlacement);
    return ad;
}

AdActionParams WithError(AdActionParams ad, const services::AdError& error) {
    ad.SetError(error.code, error.message);
    return ad;
}

} // namespace pindra::sdk::AppLovinAdActionParams
