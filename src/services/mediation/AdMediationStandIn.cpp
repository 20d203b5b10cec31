/*
 * Plays the part of an ad-mediation SDK with placeholder ads, so that the game's ad flows can run
 * without one. Initialising, loading and showing only schedule work for the next frame, and the
 * outcome comes back as an event. StandInBehaviour chooses which failures to act out; it is read
 * when the answer is due, not when the call is made. A full-screen ad needs a load before each
 * show, while the banner runs its own loop from Create on.
 */
#include "engine/assets/Localization.h"
#include "services/Network.h"
#include "services/StandInBehaviour.h"
#include "services/dialog/SystemDialog.h"
#include "services/mediation/PlaceholderAds.h"

namespace pindra::services {

namespace {

// In real time.
constexpr Seconds LateRewardDelay = 0.3s;
constexpr Seconds BannerRefreshTime = 30s;
constexpr Seconds BannerRetryTime = 10s;

AdsBehaviour Behaviour() {
    return StandInBehaviour::Current().ads;
}

// Empty means that the load succeeds. A missing network comes before the chosen behaviour, so it
// is reported even under NoFill.
std::optional<AdError> LoadError() {
    if (!Network::IsReachable())
        return AdError{-1009, "No network"};
    if (Behaviour() == AdsBehaviour::NoFill)
        return AdError{204, "No fill"};
    return std::nullopt;
}

// The ad unit and the placement stay empty here; the ads fill them in as they are told them.
AdInfo Placeholder(std::string format, double revenue) {
    return {.adFormat = std::move(format),
            .networkName = "Placeholder",
            .networkPlacement = "local",
            .creativeId = "placeholder",
            .revenue = revenue};
}

class FullScreenAdStandIn final : public IFullScreenAd {
public:
    explicit FullScreenAdStandIn(bool isRewarded)
        : _isRewarded(isRewarded), _info(isRewarded ? Placeholder("REWARDED", 0.02) : Placeholder("INTER", 0.01)) {}

    void SetLocalExtraParameter(const std::string&, const std::string&, std::any) override {}
    // There is one ad per object, so the ad unit is ignored; that is why the debugger can ask with
    // an empty one.
    bool IsReady(const std::string&) const override { return _isReady; }

    void Load(const std::string& adUnitId) override {
        _info.adUnitId = adUnitId;
        CallAfter(NextFrame(), *this, [this] {
            const std::optional<AdError> error = LoadError();
            // Set before the event goes out, so that a handler of OnLoaded can call Show at once.
            // A failed load also discards an ad that was ready.
            _isReady = !error;
            if (error)
                OnLoadFailed.Raise(*error);
            else
                OnLoaded.Raise(_info);
        });
    }

    void Show(const std::string&, const std::string& placement) override {
        // A copy, so that a later Load with another ad unit does not change what this ad's events
        // report.
        AdInfo info = _info;
        info.placement = placement;
        // The ad is used up during the call, not a frame later: of two calls in the same frame,
        // the first displays and the second fails with "No ad is ready". A display that fails uses
        // up the ad as well.
        CallAfter(NextFrame(), *this, [this, info, wasReady = std::exchange(_isReady, false)] {
            if (!wasReady)
                OnDisplayFailed.Raise(info, {-24, "No ad is ready"});
            else if (Behaviour() == AdsBehaviour::DisplayFails)
                OnDisplayFailed.Raise(info, {-4205, "The ad could not be displayed"});
            else
                Display(info);
        });
    }

private:
    void Display(const AdInfo& info) {
        PlaceholderFullScreenAd& ad = PlaceholderFullScreenAd::Show(_isRewarded);
        ad.Clicked.Subscribe(*this, [this, info] { OnClicked.Raise(info); });
        ad.Closed.Subscribe(*this, [this, info] { OnHidden.Raise(info); });

        const auto reward = [this, info] { OnReceivedReward.Raise(info); };
        // Listens for the close only after the ad has run to its end, so a skipped ad earns
        // nothing. The reward then follows 0.3 seconds after the close, and so after OnHidden.
        const auto rewardAfterClose = [this, &ad, reward] {
            ad.Closed.Subscribe(*this, [this, reward] { CallAfter(RealDelay(LateRewardDelay), *this, reward); });
        };
        if (_isRewarded && Behaviour() == AdsBehaviour::LateReward)
            ad.RanToEnd.Subscribe(*this, rewardAfterClose);
        else if (_isRewarded)
            ad.RanToEnd.Subscribe(*this, reward);

        OnDisplayed.Raise(info);
        // Revenue is due on display, whether or not the ad is then watched to its end.
        OnRevenuePaid.Raise(info);
    }

    const bool _isRewarded;
    AdInfo _info;
    bool _isReady = false;
};

class BannerAdStandIn final : public IBannerAd {
public:
    void SetLocalExtraParameter(const std::string&, const std::string&, std::any) override {}
    void SetPlacement(const std::string&, const std::string& placement) override { _info.placement = placement; }
    void SetBackgroundColor(const std::string&, Color color) override { _background = color; }
    void Show(const std::string&) override { SetWanted(true); }
    void Hide(const std::string&) override { SetWanted(false); }

    void Create(const std::string& adUnitId, BannerPosition position) override {
        _info.adUnitId = adUnitId;
        _position = position;
        // Without this, a second Create would leave two loops loading and earning side by side.
        _refreshing.Stop();
        _refreshing = CoRefresh().Start();
    }

private:
    // A hidden banner neither earns nor refreshes.
    Task<> CoRefresh() {
        while (true) {
            // Waits first, so that no event is raised within Create.
            co_await NextFrame();
            const std::optional<AdError> error = LoadError();
            if (error) {
                OnLoadFailed.Raise(*error);
            } else {
                _isLoaded = true;
                // Repeats the current wish now that an ad is loaded: if Show came before the load,
                // this is what makes the view.
                SetWanted(_isWanted);
                OnLoaded.Raise(_info);
                co_await CoUntilWanted();
                OnRevenuePaid.Raise(_info);
            }
            // The delay also runs while the banner is hidden. Hidden from second 5 to second 45,
            // it passes the 30 seconds, waits for Show and then refreshes at once.
            co_await RealDelay(error ? BannerRetryTime : BannerRefreshTime);
            co_await CoUntilWanted();
        }
    }

    Task<> CoUntilWanted() {
        while (!_isWanted)
            co_await NextFrame();
    }

    // Before the first load only the wish is kept. The view is made once, with the position and
    // the background of that moment, and after that it is merely switched on and off.
    void SetWanted(bool isWanted) {
        _isWanted = isWanted;
        if (_view)
            _view->SetActive(isWanted);
        else if (isWanted && _isLoaded)
            _view = ShowPlaceholderBanner(_position, _background, [this] { OnClicked.Raise(_info); });
    }

    AdInfo _info = Placeholder("BANNER", 0.0005);
    BannerPosition _position = BannerPosition::BottomCenter;
    Color _background = Color::Clear();
    bool _isWanted = false;
    bool _isLoaded = false;
    TaskHandle _refreshing;
    Ref<SceneObject> _view;
};

// Serves placeholders, whatever the key and the ad units.
class AdMediationStandIn final : public IAdMediation {
public:
    std::string Version() const override { return "stand-in"; }
    const MediationConfiguration& GetSdkConfiguration() const override { return _configuration; }
    IFullScreenAd& Interstitial() override { return _interstitial; }
    IFullScreenAd& Rewarded() override { return _rewarded; }
    IBannerAd& Banner() override { return _banner; }

    void InitializeSdk(const MediationOptions&) override {
        CallAfter(NextFrame(), *this, [this] {
            // Stored before the event, so that a handler sees the same values through
            // GetSdkConfiguration. The event also goes out on failure, with isInitialized false.
            _configuration = {.isInitialized = Behaviour() != AdsBehaviour::InitFails, .countryCode = "ZZ"};
            OnSdkInitialized.Raise(_configuration);
        });
    }

    void ShowMediationDebugger() override {
        // Shows the state at the moment of the call; it is not updated while open. Close has no
        // callback, as the dialog closes by itself.
        const SystemDialog debugger{
            .name = "MediationDebugger",
            .title = "Mediation debugger",
            .paragraphs = {fmt::format("Behaviour: {}", EnumName(Behaviour())),
                           fmt::format("Interstitial ready: {}", _interstitial.IsReady({})),
                           fmt::format("Rewarded ready: {}", _rewarded.IsReady({}))},
            .note = Localization::Text("ad.note"),
            .choices = {{"Close", Localization::Text("ad.close")}},
        };
        debugger.Show();
    }

private:
    MediationConfiguration _configuration;
    FullScreenAdStandIn _interstitial{false};
    FullScreenAdStandIn _rewarded{true};
    BannerAdStandIn _banner;
};

} // namespace

std::unique_ptr<IAdMediation> IAdMediation::CreateStandIn() {
    return std::make_unique<AdMediationStandIn>();
}

} // namespace pindra::services
