/*
 * Tints a screw's sprites, all but the shadow, and picks its head shape by the number of the
 * `ScrewType`.
 */
#include "gameplay/core/ScrewPicture.h"

namespace pindra::gameplay {

void ScrewPicture::SetVisual(ColorType color, ScrewType headType) const {
    for (const Ref<SpriteRenderer>& sprite : {thread, head, cross})
        sprite->SetTint(ColorCode(color));
    cross->SetSprite(headTypes.at(static_cast<std::size_t>(headType)));
}

} // namespace pindra::gameplay
