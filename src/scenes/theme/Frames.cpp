/*
 * Builds the frames of screens and popups, up to the point where their own content goes in.
 * AddFrame gives the root its panel and a content group that fades, holding one parent for the
 * whole screen and one for the safe area. Screens wrap this in a template that runs when it is
 * given a root, while popups are built at once but hidden. A card popup is an overlay with a
 * shrinking stack, a card and a ribbon added to it.
 */
#include "scenes/theme/Frames.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/SafeArea.h"
#include "framework/ui/widgets/PopupWidgets.h"
#include "scenes/theme/Motion.h"

namespace pindra::scenes {

namespace {

constexpr Seconds ScreenFadeTime = 0.25s;
constexpr Seconds PopupFadeTime = 0.15s;
constexpr float PopupStartScale = 0.85f;

// The ribbon lies across the card's top edge.
constexpr float RibbonDrop = 10;
// The ribbon floats, so the layout gives it no room. The stack's top padding keeps this much free
// for what rises above the card.
constexpr float RibbonOverhang = 100;
const Vec2 CloseOffset{-28, 52};
constexpr Insets CardPadding{.left = 80, .top = 136, .right = 80, .bottom = 90};

// Runs each time the popup is enabled and makes it the last of its siblings, over those opened
// before.
class ComesToFront final : public Component {
    void OnEnable() override { Object().SetSiblingIndex(std::numeric_limits<int>::max()); }
};

template <class Panel, class... Args>
PanelFrame<Panel> AddFrame(SceneObject& root, std::string_view id, Seconds fadeTime, Args... args) {
    const auto content = AddGroup(root, "Content").With<CanvasGroup>();
    const UIPanel::Parts parts{.content = root, .fadedGroup = content, .fadeTime = fadeTime};
    // The braces are evaluated from left to right, so "Whole" is created before "Safe" and lies
    // under it.
    return {root.AddComponent<Panel>(id, parts, args...), AddGroup(content, "Whole"),
            AddGroup(content, "Safe").With<SafeArea>()};
}

} // namespace

ScreenTemplate DeclareScreen(std::string_view id, std::optional<Backdrop> backdrop,
                             std::function<void(const ScreenFrame&)> build, bool isShownUnasked) {
    // The id is copied into strings, since the view passed in may be gone by the time the template
    // runs.
    return {std::string(id),
            [id = std::string(id), backdrop, build = std::move(build), isShownUnasked](SceneObject& root) {
                RectTransform::Add(root);

                // It does not fade with the rest, or what lies behind would flash through between two screens.
                if (backdrop)
                    AddBackdrop(root, *backdrop);
                build(AddFrame<UIScreen>(root, id, ScreenFadeTime, isShownUnasked));
            }};
}

SceneObject& AddPopupLayer(SceneObject& root) {
    return AddGroup(root, "Popups").With<Canvas>(CanvasOptions{.sortingOrder = SortingOrders::Popups});
}

OverlayFrame AddOverlay(SceneObject& popups, const OverlayOptions& options) {
    const auto root = AddGroup(popups, std::string(options.id)).Hidden().With<ComesToFront>();
    if (options.sortingOrder)
        root.With<Canvas>(CanvasOptions{.sortingOrder = *options.sortingOrder});

    const OverlayFrame frame = AddFrame<UIPopup>(root, options.id, PopupFadeTime);
    // The blocker goes into `whole`, so content in `safe` lies above it and still gets its taps.
    // Its Veil is what makes MotionClock hold the endless motions underneath.
    if (options.isModal)
        AddBlocker(frame.whole).With<Image>(Sprite(), Palette::Dim).With<Veil>();
    return frame;
}

PopupFrame AddPopup(SceneObject& popups, const PopupOptions& options) {
    const OverlayFrame frame = AddOverlay(popups, {.id = options.id});
    // The entrance has a group of its own, so that PopIn and the stack's ShrinkToFit do not work
    // on the same object.
    const auto entrance = AddGroup(frame.safe, "Entrance").With<PopIn>(PopupStartScale);
    const auto stack =
        AddColumn(entrance, {.spacing = Sizes::Gap, .padding = {.top = RibbonOverhang}, .fit = Fit::Both});
    stack.With<ShrinkToFit>(Insets::All(Sizes::Margin));

    const auto body = AddColumn(stack, {.spacing = Sizes::Gap, .padding = CardPadding, .fit = Fit::Height});
    AddCardFace(body.Named("Card").Width(Sizes::CardWidth));
    const Ribbon ribbon = AddRibbon(body, options.title, options.tone);
    ribbon.root.On(Anchor::Top, {0, -RibbonDrop}).Floating();

    // Stays null for Closing::Never. With Closing::ByView the button exists, but nothing here
    // makes it close the popup.
    Ref<UIButtonDelayedClick> close;
    if (options.closing != Closing::Never)
        close = AddCloseButton(body).On(Anchor::TopRight, CloseOffset).Floating();
    if (options.closing == Closing::Itself)
        body.With<UIWidgetDelayedClickClosePopup>(options.id, close);
    return {frame, stack, body, ribbon.title, close};
}

} // namespace pindra::scenes
