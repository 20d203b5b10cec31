#pragma once

// The ad-mediation SDK, which picks an ad network for each load. Every load and every show is answered, on the main
// thread and never within the call.

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "services/OutsideService.h"

#include <boost/describe.hpp>

#include <any>
#include <string>
#include <vector>

namespace pindra::services {

struct AdInfo {
    std::string adUnitId;
    std::string adFormat;
    std::string networkName;
    std::string networkPlacement;
    std::string placement;
    std::string creativeId;
    double revenue = 0; // US dollars; negative when unknown.
};

struct AdError {
    int code = 0;
    std::string message;
};

// What the three kinds of ad have in common.
class IMediatedAd : public Trackable {
public:
    // For the network adapters to read at the unit's next load. An empty value removes the key.
    virtual void SetLocalExtraParameter(const std::string& adUnitId, const std::string& key, std::any value) = 0;

    Event<const AdInfo&> OnLoaded;
    Event<const AdError&> OnLoadFailed;
    Event<const AdInfo&> OnClicked;
    Event<const AdInfo&> OnRevenuePaid;
};

// A loaded ad can be shown once.
class IFullScreenAd : public IMediatedAd {
public:
    virtual void Load(const std::string& adUnitId) = 0;
    virtual bool IsReady(const std::string& adUnitId) const = 0;
    virtual void Show(const std::string& adUnitId, const std::string& placement) = 0;

    Event<const AdInfo&> OnDisplayed;
    Event<const AdInfo&, const AdError&> OnDisplayFailed;
    Event<const AdInfo&> OnHidden;

    // Rewarded ads only. Some networks report it after `OnHidden`.
    Event<const AdInfo&> OnReceivedReward;
};

enum class BannerPosition {
    TopLeft,
    TopCenter,
    TopRight,
    Centered,
    CenterLeft,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight
};
BOOST_DESCRIBE_ENUM(BannerPosition, TopLeft, TopCenter, TopRight, Centered, CenterLeft, CenterRight, BottomLeft,
                    BottomCenter, BottomRight)

// Once created it loads, retries and refreshes by itself. It may be shown or hidden before that.
class IBannerAd : public IMediatedAd {
public:
    virtual void Create(const std::string& adUnitId, BannerPosition position) = 0;
    virtual void SetPlacement(const std::string& adUnitId, const std::string& placement) = 0;
    virtual void SetBackgroundColor(const std::string& adUnitId, Color color) = 0;
    virtual void Show(const std::string& adUnitId) = 0;
    virtual void Hide(const std::string& adUnitId) = 0;
};

struct MediationOptions {
    bool hasUserConsent = false;
    bool isAgeRestrictedUser = false;
    bool doNotSell = false;
    std::string sdkKey;
    bool isVerboseLogging = false;
    bool isCreativeDebuggerEnabled = false;
    std::vector<std::string> adUnitIds;
};

struct MediationConfiguration {
    bool isInitialized = false;
    std::string countryCode;
};

class IAdMediation : public OutsideService<IAdMediation> {
public:
    static std::unique_ptr<IAdMediation> CreateStandIn();

    virtual std::string Version() const = 0;
    virtual void InitializeSdk(const MediationOptions& options) = 0;
    virtual const MediationConfiguration& GetSdkConfiguration() const = 0;
    virtual void ShowMediationDebugger() = 0;

    virtual IFullScreenAd& Interstitial() = 0;
    virtual IFullScreenAd& Rewarded() = 0;
    virtual IBannerAd& Banner() = 0;

    // A failure may be followed by a success.
    Event<const MediationConfiguration&> OnSdkInitialized;
};

} // namespace pindra::services
