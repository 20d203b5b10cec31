/*
 * Builds tiles that show a prize over its amount, with every measure derived from one size.
 * `AddPrize` puts a coin into such a tile beside the booster's icon and gives both to a
 * `UIStorePrize`.
 */
#include "scenes/store/Prizes.h"

namespace pindra::scenes {

using monetisation::UIStorePrize;

PrizeTile AddPrizeTile(SceneObject& parent, std::string_view sprite, float size) {
    // The hollow is a square at the top, and the extra height lets the amount overlap its lower
    // edge. At a size of 100 the tile is 114 tall, the hollow ends at 100 and the amount runs from
    // 78 to 114.
    const auto root = AddGroup(parent, "Prize", {size, size * 1.14f});
    AddRounded(root, Palette::SandShade.WithAlpha(0.6f), size * 0.22f).Place(Placement::TopBand(size));
    const auto icon = AddIcon(root, sprite, size * 0.8f).At(Anchor::Top, {0, -size * 0.06f});
    const auto amount = AddLabel(root, TextStyles::Outlined(size * 0.32f)).Place(Placement::BottomBand(size * 0.36f));
    return {root, icon, amount};
}

Ref<UIStorePrize> AddPrize(SceneObject& parent, float size) {
    const PrizeTile tile = AddPrizeTile(parent, {}, size);
    const RectTransform& place = tile.icon.Rectangle();
    // Size and offset are read from the booster's icon, so a change to the tile's layout reaches
    // the coin too.
    const auto coins = AddIcon(tile.root, "ui/coin", place.Size().x).On(Anchor::Top, place.AnchoredPosition());
    // The coin was added after the amount and would cover it. The amount moves from index 2 to the
    // coin's 3, which leaves the coin at 2, behind it.
    tile.amount.Object().SetSiblingIndex(coins.Object().SiblingIndex());
    return tile.root.With<UIStorePrize>(
        UIStorePrize::Parts{.iconBooster = tile.icon, .textCount = tile.amount, .iconCoins = coins});
}

std::vector<Ref<UIStorePrize>> AddPrizes(SceneObject& parent, int count, float size) {
    std::vector<Ref<UIStorePrize>> prizes;
    for (int i = 0; i < count; ++i)
        prizes.push_back(AddPrize(parent, size));
    return prizes;
}

} // namespace pindra::scenes
