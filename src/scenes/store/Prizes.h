#pragma once

#include "monetisation/store/UIStorePrize.h"
#include "scenes/theme/Elements.h"

namespace pindra::scenes {

// No product or milestone holds more kinds of booster.
inline constexpr int BoosterSlotCount = 3;

// An icon over its amount, in a hollow.
struct PrizeTile {
    Node<> root;
    Node<Image> icon;
    Node<Label> amount;
};

PrizeTile AddPrizeTile(SceneObject& parent, std::string_view sprite, float size);

// A tile that a view fills with coins or a booster.
Ref<monetisation::UIStorePrize> AddPrize(SceneObject& parent, float size);
std::vector<Ref<monetisation::UIStorePrize>> AddPrizes(SceneObject& parent, int count, float size);

} // namespace pindra::scenes
