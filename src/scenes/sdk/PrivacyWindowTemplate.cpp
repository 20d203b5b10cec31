/*
 * Builds the privacy window on a canvas of its own: a backdrop, then a safe area with two complete
 * views, one for portrait and one for landscape. `AddWindow` makes the parts of a view and
 * connects them to its `PrivacyWindowView`; the function for each orientation then only places
 * them. Both views start hidden, and `PrivacyPolicyController` receives them together with the
 * canvas and the safe area.
 */
#include "scenes/sdk/PrivacyWindowTemplate.h"

#include "scenes/theme/Theme.h"
#include "sdk/privacy/PrivacyPolicyController.h"

namespace pindra::scenes {

namespace {

using sdk::PrivacyWindowView;

// A hundred above the toasts, so that the window is in front of them.
constexpr int SortingOrder = SortingOrders::Toast + 100;
constexpr std::string_view AppIcon = "ui/app-icon";

// The window's canvas is about 360 units across a phone, where the theme reckons with 1080.
constexpr float ThemeUnitsPerUnit = 3;

constexpr TextStyle HeaderStyle = TextStyles::Wrapped(TextStyles::Heading);
constexpr TextStyle DescriptionStyle = TextStyles::Wrapped(TextStyles::Plain(44));
constexpr float IconSize = 260;
constexpr float HeaderLine = 80;
constexpr float LinkHeight = 90;
constexpr Insets Padding = Insets::All(76);

// The parts of one view, which each orientation then places on the card.
struct Window {
    Node<> view;
    Node<Image> icon;
    Node<Label> header;
    Node<Label> description;
    Node<> links;
    ButtonNode accept;
};

Window AddWindow(SceneObject& safeArea, std::string name, Vec2 share, glm::ivec2 maxSize) {
    const auto view = AddGroup(safeArea, std::move(name)).Hidden();
    // The popup starts without a size. Its rectangle goes to the view as `popupRect`, along with
    // the share of the screen and the maximum, and the card follows it through its anchors.
    const auto popup = AddGroup(view, "Popup", Vec2(0)).With<PopIn>(0.85f);

    // The anchors reach one and a half parents to each side of the centre, so the card is laid out
    // three times as large as the popup, and the scale of a third below brings it back to the same
    // size. A popup 340 wide holds a card of 1020 units, in which the theme's sizes can be used
    // unchanged. Both numbers come from `ThemeUnitsPerUnit` and must change together.
    const Vec2 reach(ThemeUnitsPerUnit / 2);
    const auto card = AddGroup(popup, "Card").Place({Anchor::Centre - reach, Anchor::Centre + reach});
    card.Object().SetLocalScale(1 / ThemeUnitsPerUnit);
    AddCardFace(card);

    const auto content = AddGroup(card, "Content").Fill(Padding);
    const auto icon = AddIcon(content, {}, IconSize);
    const auto header = AddLabel(content, HeaderStyle);
    const auto description = AddLabel(content, DescriptionStyle);
    const auto links = AddRow(content, {.spacing = Sizes::Gap});
    const auto terms = AddLink(links, "TermsLink", {});
    const auto privacy = AddLink(links, "PrivacyLink", {});
    const TextButton accept = AddTextButton(content, "Accept", {});

    // `AddLink` gives only the button, so the labels of the links are looked up among its
    // children, while `AddTextButton` supplies its label directly.
    view.With<PrivacyWindowView>(PrivacyWindowView::Parts{
        .acceptButton = accept.button,
        .privacyLinkButton = privacy,
        .termsLinkButton = terms,
        .popupRect = popup,
        .headerText = header,
        .descriptionText = description,
        .privacyLinkText = privacy.Object().GetComponentInChildren<Label>(),
        .termsLinkText = terms.Object().GetComponentInChildren<Label>(),
        .acceptButtonText = accept.label,
        .iconSource = icon,
        .sizeRelativeToScreen = share,
        .maxSize = maxSize,
    });
    return {view, icon, header, description, links, accept.button};
}

// Everything in one column.
Node<> AddPortraitWindow(SceneObject& safeArea) {
    // Measured from the top of the padded content: the header begins a gap below the icon's 260,
    // and the text a small gap below the header's 80, so at 340 plus both gaps.
    constexpr float HeaderTop = IconSize + Sizes::Gap;
    constexpr float TextTop = HeaderTop + HeaderLine + Sizes::SmallGap;
    // From the bottom up come the button, a gap, the links and a small gap. The description fills
    // what remains, so it is the part that gives way on a small card.
    const float linksBottom = Sizes::Button.y + Sizes::Gap;

    const Window window = AddWindow(safeArea, "Portrait", {0.9f, 0.92f}, {340, 560});
    window.icon.At(Anchor::Top);
    window.header.Place(Placement::TopBand(HeaderLine, {.top = HeaderTop}));
    window.description.Fill({.top = TextTop, .bottom = linksBottom + LinkHeight + Sizes::SmallGap});
    window.links.Place(Placement::BottomBand(LinkHeight, {.bottom = linksBottom}));
    window.accept.At(Anchor::Bottom);
    return window.view;
}

// The greeting and the button on the left, the text and its links on the right.
Node<> AddLandscapeWindow(SceneObject& safeArea) {
    const float leftWidth = Sizes::Button.x;
    const float textLeft = leftWidth + Sizes::Gap * 2;

    const Window window = AddWindow(safeArea, "Landscape", {0.94f, 0.9f}, {680, 320});
    // Centres the icon in a column as wide as the button. If that were 560, the icon's 260 would
    // leave 150 on each side.
    window.icon.At(Anchor::TopLeft, {(leftWidth - IconSize) / 2, -Sizes::Gap});
    // The header wraps, and the column is narrow, so it gets the height of two lines here instead
    // of one.
    window.header.Size({leftWidth, HeaderLine * 2}).At(Anchor::Left, {0, -Sizes::Gap});
    window.accept.At(Anchor::BottomLeft);
    window.description.Fill({.left = textLeft, .bottom = LinkHeight + Sizes::SmallGap});
    window.links.Place(Placement::BottomBand(LinkHeight, {.left = textLeft}));
    return window.view;
}

} // namespace

void BuildPrivacyWindow(SceneObject& root) {
    Canvas& canvas = root.AddComponent<Canvas>(CanvasOptions{.sortingOrder = SortingOrder});
    // Belongs to the root and not to the safe area, so that it also covers the edges which the
    // safe area leaves out.
    AddBackdrop(root, Backdrops::Sky);

    const auto safeArea = AddGroup(root, "SafeArea");
    root.AddComponent<sdk::PrivacyPolicyController>(sdk::PrivacyPolicyController::Parts{
        .canvas = canvas,
        .safeAreaRect = safeArea,
        .portraitWindow = AddPortraitWindow(safeArea),
        .landscapeWindow = AddLandscapeWindow(safeArea),
        .defaultIcon = Sprite(AppIcon),
    });
}

} // namespace pindra::scenes
