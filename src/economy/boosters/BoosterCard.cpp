/*
 * Fills the card's widgets together: a count of 3 reads "x3", while for 0 or 1 the text is set but
 * its object is hidden.
 */
#include "economy/boosters/BoosterCard.h"

#include "engine/scene/SceneObject.h"

namespace pindra::economy {

void BoosterCard::Show(Sprite icon, std::string_view title, std::string_view description, unsigned count) const {
    iconBig->SetSprite(icon);
    textTitle->SetText(title);
    textDescription->SetText(description);
    textCount->SetText(fmt::format("x{0}", count));
    textCount->Object().SetActive(count > 1);
}

} // namespace pindra::economy
