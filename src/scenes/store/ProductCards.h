#pragma once

#include "monetisation/store/UIStoreProduct.h"
#include "scenes/theme/Node.h"
#include "scenes/theme/Palette.h"

namespace pindra::scenes {

using ProductCard = Node<monetisation::UIStoreProduct>;

inline constexpr float StoreRowWidth = 1000;

// The store's cards. Coins go three to a row, and the others fill one.
ProductCard AddCoinsCard(SceneObject& parent);
ProductCard AddBundleCard(SceneObject& parent);
ProductCard AddNoAdsCard(SceneObject& parent);

// An offer as the content of a popup's card.
ProductCard AddOfferCard(SceneObject& parent, float prizeSize);

// An offer as a card of its own, to go under a popup's.
ProductCard AddOfferStrip(SceneObject& parent, float prizeSize);

} // namespace pindra::scenes
