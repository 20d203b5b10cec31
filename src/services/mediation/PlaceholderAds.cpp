/*
 * Draws the placeholder ads: a banner strip, and a full-screen ad with a countdown. For the
 * latter, Show makes the layer, Build lays out the parts and keeps hold of those that change, and
 * CoRun moves the bar and the countdown frame by frame until it raises RanToEnd. Both buttons lead
 * to Close, which destroys the layer and raises Closed. An ad that is skipped raises Closed
 * without RanToEnd, and the rewards rest on that difference.
 */
#include "services/mediation/PlaceholderAds.h"

#include "engine/assets/Localization.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/SafeArea.h"
#include "services/dialog/SystemLook.h"

#include <cmath>
#include <utility>

namespace pindra::services {

using namespace SystemLook;
using Localization::Text;

namespace {

// In real time.
constexpr Seconds InterstitialLength = 2s;
constexpr Seconds RewardedLength = 3s;

constexpr Color Haze = Color::Hex(0xB4BED0);
constexpr Color Card = Color::Hex(0x3B465C);

constexpr TextStyle Light(float size, Color color = Paper, TextAlign align = TextAlign::Centre) {
    return {.size = size, .color = color, .align = align, .wraps = true, .minFitScale = 0.6f};
}

// Not a button: an ad's picture leads nowhere here, and only the click is reported. As a button would, it counts only
// a press that began once its layer had come in.
class Creative final : public Component, public IPointerDownHandler, public IPointerClickHandler {
public:
    explicit Creative(std::function<void()> onClick) : _onClick(std::move(onClick)) {}

private:
    void OnPointerDown(const PointerEvent&) override { _isPressTaken = HasComeIn(Object()); }
    void OnPointerClick(const PointerEvent&) override {
        // The press is used up here, so each click needs a press of its own that was accepted.
        if (std::exchange(_isPressTaken, false))
            _onClick();
    }

    std::function<void()> _onClick;
    bool _isPressTaken = false;
};

SceneObject& AddSafeArea(SceneObject& root) {
    return RectTransform::CreateChild(root, "Safe").Object().AddComponent<SafeArea>().Object();
}

void AddBadge(SceneObject& parent, const Placement& placement) {
    // Everything scales with the height: 90 gives corners of 22.5 and letters of 45. The height is
    // read from sizeDelta, so the placement must state it there rather than stretch between
    // anchors.
    const float height = placement.sizeDelta.y;
    SceneObject& badge = AddPanel(parent, placement, Accent, height / 4).Object();
    AddLabel(badge, Placement::Fill(), Text("ad.badge"), Light(height / 2));
}

// The strip is as wide as the screen, so only its row matters.
float HeightOnScreen(BannerPosition position) {
    // The comparisons rely on the order of the enumerators: the top row, then the middle, then the
    // bottom. Reordering them would move banners to another row.
    if (position <= BannerPosition::TopRight)
        return 1;
    return position <= BannerPosition::CenterRight ? 0.5f : 0;
}

} // namespace

SceneObject& ShowPlaceholderBanner(BannerPosition position, Color background, std::function<void()> onClick) {
    return CreateLayer("BannerAd", Layer::Banner, [&](SceneObject& root) {
        const float y = HeightOnScreen(position);
        // Using the same y for the anchors and the pivot keeps the strip within the area: at 1 it
        // hangs from the top edge, at 0 it stands on the bottom one. The anchors from 0 to 1 give
        // the full width, so sizeDelta adds none.
        const Placement band{
            .anchorMin = {0, y}, .anchorMax = {1, y}, .pivot = {0.5f, y}, .sizeDelta = {0, BannerHeight}};
        // The background's alpha is its weight: the default, Clear, leaves Slate, and an opaque
        // colour replaces it.
        const Color fill = Lerp(Slate, background.WithAlpha(1), background.a);
        SceneObject& strip = AddPanel(AddSafeArea(root), band, fill).Object();
        strip.AddComponent<Creative>(onClick);

        // The badge ends at 36 + 120 = 156, and the texts start at 190, clear of it.
        AddBadge(strip, Placement::At(Anchor::Left, {120, 90}, {Gap, 0}));
        AddLabel(strip, Placement::Fill({190, 24, Gap, 72}), Text("ad.title"), Light(42, Paper, TextAlign::Left));
        AddLabel(strip, Placement::Fill({190, 80, Gap, 24}), Text("ad.banner_note"), Light(32, Haze, TextAlign::Left));
    });
}

PlaceholderFullScreenAd& PlaceholderFullScreenAd::Show(bool isRewarded) {
    SceneObject& layer = CreateLayer("FullScreenAd", Layer::FullScreenAd, [isRewarded](SceneObject& root) {
        root.AddComponent<PlaceholderFullScreenAd>().Build(isRewarded);
    });
    auto& ad = layer.RequireComponent<PlaceholderFullScreenAd>();
    // Build has already run inside CreateLayer, so the parts that CoRun changes exist. The ad
    // lasts seconds, which gives the caller time to subscribe to RanToEnd after Show returns.
    ad.CoRun(isRewarded).Forget();
    return ad;
}

void PlaceholderFullScreenAd::Build(bool isRewarded) {
    AddPanel(Object(), Placement::Fill(), Slate).Object().AddComponent<Occluder>(); // Nothing beneath it is drawn.
    SceneObject& safe = AddSafeArea(Object());

    SceneObject& card = AddPanel(safe, Placement::Centred({880, 900}), Card, 48).Object();
    card.AddComponent<Creative>([this] { Clicked.Raise(); });
    AddBadge(card, Placement::Centred({280, 210}, {0, 210}));
    AddLabel(card, Placement::Centred({760, 100}, {0, -10}), Text("ad.title"), Light(72));
    AddLabel(card, Placement::Centred({720, 200}, {0, -180}), Text("ad.note"), Light(42, Haze));
    SceneObject& track = AddPanel(card, Placement::BottomBand(20, Insets::All(80)), Slate, 10).Object();
    _progress = AddPanel(track, Placement::Fill(), Accent, 10).Rectangle();

    // Skip and Close stand in opposite corners, so that a tap meant to close, made a moment before Close appears,
    // finds nothing there instead of skipping the video and its reward.
    const Vec2 buttonSize{260, 112};
    // What is left between the two buttons: each side takes 60 + 260 + 36 = 356 units, so the
    // countdown cannot run under either.
    const float between = Canvas::ReferenceWidth - 2 * (Margin + buttonSize.x + Gap);
    _countdown = AddLabel(safe, Placement::At(Anchor::Top, {between, buttonSize.y}, {0, -Margin}), {}, Light(44));

    const auto close = [this] { Close(); };
    _skipButton = AddButton(safe, Placement::At(Anchor::TopLeft, buttonSize, {Margin, -Margin}),
                            {"AdSkip", Text("ad.skip"), Card, Paper, close});
    // An interstitial has no Skip, so it cannot be closed before it has run its two seconds.
    _skipButton->SetActive(isRewarded);
    _closeButton = AddButton(safe, Placement::At(Anchor::TopRight, buttonSize, Vec2(-Margin)),
                             {"AdClose", Text("ad.close"), Paper, Ink, close});
    _closeButton->SetActive(false);
}

Task<> PlaceholderFullScreenAd::CoRun(bool isRewarded) {
    const Seconds length = isRewarded ? RewardedLength : InterstitialLength;
    // The end is fixed in advance and the remaining time is measured against it, so slow frames do
    // not make the ad longer.
    const Seconds end = Time::RealNow() + length;

    int shownSeconds = 0;
    for (Seconds left = length; left > 0s; left = end - Time::RealNow()) {
        // Never narrower than its rounded ends.
        _progress->SetAnchors(Vec2(0), {std::max(0.03, 1 - left / length), 1});
        // Rounded up, so 2.1 seconds show as 3 and the countdown ends on 1. The starting value of
        // 0 cannot occur here, so the first frame sets the text; after that it is set only when
        // the number changes.
        const int seconds = static_cast<int>(std::ceil(left.count()));
        if (std::exchange(shownSeconds, seconds) != seconds)
            _countdown->SetText(Localization::Format(isRewarded ? "ad.reward_in" : "ad.close_in", seconds));
        co_await NextFrame();
    }

    // Skipped in this very frame.
    if (Object().IsDestroyPending())
        co_return;

    // The last frame of the loop still had time left, so the bar is filled here.
    _progress->SetAnchors(Vec2(0), Vec2(1));
    _countdown->SetText(isRewarded ? Text("ad.reward_earned") : "");
    _skipButton->SetActive(false);
    _closeButton->SetActive(true);
    // Comes last, when Close already stands in place of Skip, so that listeners find the ad in its
    // final state.
    RanToEnd.Raise();
}

// Both buttons end here, and the pending check makes Closed go out once. Destroying comes before
// the event, so that CoRun and any listener already find the ad on its way out.
void PlaceholderFullScreenAd::Close() {
    if (Object().IsDestroyPending())
        return;
    Object().Destroy();
    Closed.Raise();
}

} // namespace pindra::services
