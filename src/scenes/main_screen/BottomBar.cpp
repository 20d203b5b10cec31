/*
 * Builds the bar of three tabs on a canvas of its own, so that it sorts apart from the screens.
 * Each tab is made with both its looks, and `UIButtonBottomPanel` gets the values for the selected
 * and the unselected one. Two components on the bar then tie the tabs together: one takes the
 * buttons, the other the icons and captions with their defaults.
 */
#include "scenes/main_screen/BottomBar.h"

#include "economy/main_screen/UIMainBottomPanel.h"
#include "economy/main_screen/UIWidgetBottomIcons.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SafeArea.h"
#include "scenes/meta/MetaTabWidgets.h"
#include "scenes/theme/Theme.h"

namespace pindra::scenes {

using namespace economy;

namespace {

// The raised plate tops out at 190 + 22 = 212 above the foot of the row, within the 240 of
// `BottomBarHeight`.
constexpr float SelectedRise = 22;

// The bar runs on beneath the safe area, to the edge of any screen.
constexpr float Underhang = 200;
// A negative inset reaches past the edge: the plate ends 200 below its tab.
constexpr Insets TabPlate{.left = Sizes::Rim, .top = Sizes::SmallGap, .right = Sizes::Rim, .bottom = -Underhang};

UIBottomPanelConfig DefaultIcons() {
    return {.IconStore = {.Icon = Sprite("main_screen/tab-store"), .LocalizedText = {"main.tab.store"}},
            .IconMain = {.Icon = Sprite("main_screen/tab-home"), .LocalizedText = {"main.tab.home"}},
            .IconMeta = {.Icon = Sprite("main_screen/tab-build"), .LocalizedText = {"main.tab.build"}}};
}

struct Tab {
    // The button goes to the panel, the face to the widget that sets icons and captions.
    Node<UIButtonBottomPanel> button;
    UIWidgetBottomIcons::ImageAndText face;
};

Tab AddTab(SceneObject& row, std::string name, const UIIconConfig& defaults) {
    const auto tab = AddGroup(row, std::move(name), Vec2(TabHeight)).Flexible().With<Button>();

    const auto underlay = AddRounded(tab, {}).Fill(TabPlate);
    const auto raised = AddGroup(tab, "Raised").Fill({.top = -SelectedRise, .bottom = -Underhang});
    AddOutlinedBox(raised, {}, Tones::Blue.dark)->SetGradient(Tones::Blue.light, Tones::Blue.dark);
    const auto overlay =
        AddRounded(tab, {}).Fill({.left = TabPlate.left, .top = TabPlate.top, .right = TabPlate.right});
    overlay->SetSprite(Sprite("ui/gloss"));

    const auto icon = AddIcon(tab, {}, Sizes::LargeIcon);
    icon->SetSprite(defaults.Icon);
    const auto caption = AddLabel(tab, TextStyles::Outlined(46));

    // Selected, the tab clears both its colours and relies on the raised box; the icon stands at
    // 58 and the caption at -56. Unselected, the icon shrinks to 0.76 and drops by 64 to -6, and
    // the caption drops by 34 to -90. The one icon node serves as both the rectangle and the
    // image.
    const UIButtonBottomPanel::Parts parts{
        .button = tab,
        .layoutElement = tab,
        .underlay = underlay,
        .overlay = overlay,
        .text = caption,
        .iconRectangle = icon,
        .icon = icon,
        .iconUnLock = defaults.Icon,
        .iconLock = Sprite("ui/lock"),
        .select = {.colorUnderlay = Color::Clear(),
                   .colorOverlay = Color::Clear(),
                   .additionalObjects = {raised},
                   .iconAnchorPosY = 58,
                   .textAnchorPosY = -56},
        .unSelect = {.colorUnderlay = Backdrops::Night.top,
                     .colorOverlay = Color::White().WithAlpha(0.25f),
                     .iconScale = 0.76f,
                     .iconAnchorPosY = -6,
                     .textAnchorPosY = -90},
    };
    return {tab.Object().AddComponent<UIButtonBottomPanel>(parts), {icon, caption}};
}

} // namespace

void AddBottomBar(SceneObject& root) {
    const auto bar = AddGroup(root, "BottomBar").With<Canvas>(CanvasOptions{.sortingOrder = SortingOrders::Bars});
    // Only the content starts hidden. The components that manage it sit on `bar`, outside what is
    // hidden.
    const auto content = AddGroup(bar, "Content").Hidden().With<SafeArea>();

    const auto row = AddRow(content, {.padding = Insets::Symmetric(Sizes::Rim, 0), .stretchesChildren = true});
    row.Place(Placement::BottomBand(TabHeight));
    // Reaches as far below the row as the plates do, so that no gap shows beneath the tabs where
    // the safe area ends above the screen's edge.
    AddBlocker(row).Fill({.bottom = -Underhang}).With<Image>(Sprite(), Palette::Navy);

    // The tabs are built from the same configuration that the icon widget gets as its default, so
    // the two agree from the start.
    const UIBottomPanelConfig icons = DefaultIcons();
    const Tab store = AddTab(row, "TabStore", icons.IconStore);
    const Tab main = AddTab(row, "TabMain", icons.IconMain);
    const Tab meta = AddTab(row, "TabMeta", icons.IconMeta);
    // Gets the plate's insets too, so that what it adds can line up with the plate.
    AddMetaTabWidgets(meta.button, TabPlate);

    bar.With<UIMainBottomPanel>(
        UIMainBottomPanel::Parts{.content = content, .buttonsGroup = {store.button, main.button, meta.button}});
    bar.With<UIWidgetBottomIcons>(UIWidgetBottomIcons::Parts{
        .iconStore = store.face, .iconMain = main.face, .iconMeta = meta.face, .defaultConfig = icons});
}

} // namespace pindra::scenes
