/*
 * Builds the store's catalogue and the two places that show it, a tab of the main screen and a
 * popup. The layout pairs each product group with a header and a row; these are templates, which
 * build nothing until they are given a root object. Screen and popup both go through
 * AddStorefront, which puts a scroll list under a sign and an awning and then gives the list's
 * content to UIStorePanel. The popup also needs a backdrop and a close button.
 */
#include "scenes/store/StoreViews.h"

#include "economy/app/PanelNames.h"
#include "framework/ui/widgets/PopupWidgets.h"
#include "monetisation/store/UIStorePanel.h"
#include "monetisation/store/UIStoreProductsContainer.h"
#include "scenes/common/Counters.h"
#include "scenes/main_screen/BottomBar.h"
#include "scenes/store/ProductCards.h"
#include "scenes/theme/Theme.h"

namespace pindra::scenes {

using namespace economy;
using namespace monetisation;

namespace {

constexpr float RowSpacing = 24;
constexpr float SignHeight = TopBarHeight + Sizes::SmallGap;
constexpr float AwningHeight = 128;

Node<> MakeLine(SceneObject& root, float height) {
    return RectTransform::Add(root, Placement::Centred({StoreRowWidth, height}));
}

Template Spacer(float height) {
    return [height](SceneObject& root) { MakeLine(root, height); };
}

// A title between two rules.
Template Header(std::string_view term) {
    // The lambda keeps only a view of the term, so the characters must outlive the template.
    // String literals, as in DeclareStoreLayout, do.
    return [term](SceneObject& root) {
        const auto line = MakeLine(root, 84).With<LineLayout>(Axis::Horizontal, LineOptions{.spacing = Sizes::Gap});
        // Both rules are flexible alike, so they share the width that the title leaves and keep it
        // centred. A radius of 4 on a height of 8 makes their ends round.
        const auto addRule = [&] {
            AddRounded(AddGroup(line, "Rule", {0, 8}).Flexible(), Color::White().WithAlpha(0.3f), 4);
        };
        addRule();
        AddText(line, term, TextStyles::Outlined(66));
        addRule();
    };
}

Template Row(ProductCard (*addCard)(SceneObject&), int count) {
    return [=](SceneObject& root) {
        // The line starts with no height and takes it from its cards.
        MakeLine(root, 0).With<LineLayout>(Axis::Horizontal,
                                           LineOptions{.spacing = Sizes::SmallGap, .fit = Fit::Height});
        std::vector<Ref<UIStoreProduct>> products;
        // Each card's PopIn gets 50 ms more than the one before it: 0, 50 and 100 ms for a row of
        // three.
        for (int i = 0; i < count; ++i)
            products.push_back(addCard(root).With<PopIn>(0.85f, 50ms * i));
        root.AddComponent<UIStoreProductsContainer>(std::move(products));
    };
}

// The list under a shop's sign and awning. Gives the bar on the sign.
template <class Panel>
TopBar AddStorefront(const PanelFrame<Panel>& frame, float bottomInset, int iconOrder) {
    const ScrollList list = AddScrollList(frame.safe, RowSpacing, {.top = AwningHeight});
    list.view.Fill({.top = SignHeight, .bottom = bottomInset});

    // The cards' pictures pass under the awning too. The sign reaches up under a notch.
    const auto front =
        AddGroup(frame.safe, "Front").template With<Canvas>(CanvasOptions{.sortingOrder = iconOrder + 1});
    // The band is twice as high as the sign and starts one sign's height above the safe area. Were
    // SignHeight 200, it would run from 200 above the safe area's top edge to 200 below it.
    const auto sign = AddGroup(front, "Sign").Place(Placement::TopBand(2 * SignHeight, {.top = -SignHeight}));
    AddBackdrop(sign, {Tones::Purple.light, Tones::Purple.base});
    AddPicture(front, "store/awning").At(Anchor::Top, {0, -SignHeight});

    const TopBar bar = AddTopBar(front, {.hasLives = false});
    AddText(bar.root, "store.title", TextStyles::Outlined(TextStyles::Title.size, Tones::Purple.dark));
    // The view comes last, when the list that it is given exists.
    frame.template WithView<UIStorePanel>({.parentContent = list.content});
    return bar;
}

} // namespace

UIStoreConfig DeclareStoreLayout() {
    return {
        .GroupList = {{StoreGroupId::NoAds, Header("store.group.no_ads"), Row(AddNoAdsCard, 1)},
                      {StoreGroupId::Bundles, Header("store.group.bundles"), Row(AddBundleCard, 1)},
                      {StoreGroupId::Coins, Header("store.group.coins"), Row(AddCoinsCard, 3)}},
        .PaddingLineViewObject = Spacer(0),
        .BottomLineViewObject = Spacer(Sizes::SmallGap),
    };
}

ScreenTemplate DeclareStoreScreen() {
    return DeclareScreen(ScreenName::StoreScreen, Backdrops::Night, [](const ScreenFrame& screen) {
        AddStorefront(screen, TabHeight, UIStoreProduct::IconOrderInScreen);
    });
}

UIPopup& AddStorePopup(SceneObject& popups) {
    // Without the modal blocker, the backdrop has to stop the taps itself, which AddBackdrop
    // provides for by making its image a raycast target.
    const OverlayFrame popup = AddOverlay(popups, {.id = PopupName::StorePopup, .isModal = false});
    AddBackdrop(popup.whole, Backdrops::Night).With<Occluder>();

    const TopBar bar = AddStorefront(popup, 0, UIStoreProduct::IconOrderInPopup);
    const auto close = AddCloseButton(bar.root).At(Anchor::Right);
    bar.root.With<UIWidgetDelayedClickClosePopup>(PopupName::StorePopup, close);
    return popup.panel;
}

} // namespace pindra::scenes
