/*
 * Builds the coin and life counters and the bar that holds them. Each counter starts as the same
 * pill with a fly target on its icon, and then gets the widget that drives its texts. The bar
 * always has coins, and adds lives and the way into the store by its options. The overload for
 * popups also moves the card down.
 */
#include "scenes/common/Counters.h"

#include "economy/app/PanelNames.h"
#include "framework/ui/widgets/PopupWidgets.h"
#include "meta/fly/FlyTarget.h"
#include "scenes/theme/Theme.h"

namespace pindra::scenes {

using namespace economy;

namespace {

const Vec2 CounterSize{TopBarCounterWidth, 84};

// The pill is opaque, because over a popup it covers the same counter on the dimmed screen.
Counter AddTargetCounter(SceneObject& parent, std::string_view icon) {
    const Counter counter = AddCounter(parent, icon, CounterSize, Palette::Navy);
    counter.icon.On(Anchor::Left, {counter.icon.Rectangle().Size().x / 2, 0}).With<meta::FlyTarget>();
    return counter;
}

} // namespace

Counter AddCoinsCounter(SceneObject& parent) {
    const Counter counter = AddTargetCounter(parent, "ui/coin");
    counter.root.With<UIWidgetCoins>(counter.value);
    return counter;
}

Counter AddLivesCounter(SceneObject& parent) {
    const Counter counter = AddTargetCounter(parent, "ui/life");
    const float heartSize = counter.icon.Rectangle().Size().x;

    // The infinite heart covers the count.
    const auto count = AddLabel(counter.icon, TextStyles::Outlined(TextStyles::Value.size, Tones::Red.dark));
    count.Fill({.left = Sizes::SmallGap, .right = Sizes::SmallGap, .bottom = Sizes::Rim});
    const auto infinity = AddIcon(counter.icon, "ui/life-infinite", heartSize);
    // Begins where the heart ends and stops a third of the pill's height, 84 / 3 = 28, short of
    // the right end.
    const auto full = AddText(counter.root, "lives.full", counter.value->Style());
    full.Fill({.left = heartSize, .right = CounterSize.y / 3});

    counter.root.With<UIWidgetLives>(UIWidgetLives::Parts{
        .textLives = count, .contentMax = full, .infinityIcon = infinity, .textTimer = counter.value});
    return counter;
}

TopBar AddTopBar(SceneObject& parent, const TopBarOptions& options) {
    const auto root = AddGroup(parent, "TopBar");
    // The band is as tall as a round button and starts at `TopBarHeight` less that height, so its
    // bottom edge falls exactly at `TopBarHeight`.
    root.Place(
        Placement::TopBand(Sizes::RoundButton, Insets::Symmetric(Sizes::Margin, TopBarHeight - Sizes::RoundButton)));

    TopBar bar{root, AddCoinsCounter(root), std::nullopt};
    // Half the width, 170 of 340, puts the centre there, so the counter starts at the bar's left
    // edge and the lives can follow after 340 and a gap.
    bar.coins.root.On(Anchor::Left, {CounterSize.x / 2, 0});
    if (options.opensStore) {
        AddPlus(bar.coins, "OpenStore");
        bar.coins.root.With<UIWidgetDelayedClickOpenPopup>(PopupName::StorePopup, bar.coins.root);
    }
    if (options.hasLives) {
        bar.lives = AddLivesCounter(root);
        bar.lives->root.At(Anchor::Left, {CounterSize.x + Sizes::Gap, 0});
    }
    return bar;
}

TopBar AddTopBar(const PopupFrame& popup, const TopBarOptions& options) {
    // The inset goes on the stack's parent, so the card is laid out in the room that is left
    // beneath the bar.
    RectTransform::Add(*popup.stack.Object().Parent(), Placement::Fill({.top = TopBarHeight - Sizes::Margin}));
    return AddTopBar(popup.safe, options);
}

} // namespace pindra::scenes
