#pragma once

// What the mediation's stand-in puts on the screen.

#include "engine/ui/Label.h"
#include "services/mediation/IAdMediation.h"

namespace pindra::services {

// In canvas units. The game keeps this much free for the banner.
inline constexpr float BannerHeight = 150;

SceneObject& ShowPlaceholderBanner(BannerPosition position, Color background, std::function<void()> onClick);

// Covers the game. It can be closed once it has run, and a rewarded one can be skipped before that, from the other
// corner.
class PlaceholderFullScreenAd final : public Component {
public:
    static PlaceholderFullScreenAd& Show(bool isRewarded);

    Event<> Clicked;
    Event<> RanToEnd;
    Event<> Closed;

private:
    void Build(bool isRewarded);
    Task<> CoRun(bool isRewarded);
    void Close();

    Ref<Label> _countdown;
    Ref<RectTransform> _progress;
    Ref<SceneObject> _skipButton;
    Ref<SceneObject> _closeButton;
};

} // namespace pindra::services
