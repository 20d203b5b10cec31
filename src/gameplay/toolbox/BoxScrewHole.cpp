/*
 * Draws a box's slot from its colour, head type and screw flag, and empties that state for reuse.
 */
#include "gameplay/toolbox/BoxScrewHole.h"

namespace pindra::gameplay {

void BoxHole::Rebuild() {
    _parts.socket->SetSprite(_parts.holeTypes.at(static_cast<std::size_t>(screwType)));
    _parts.socket->SetTint(ColorCode(colorType));
    _parts.screw.SetVisual(colorType, screwType);
    SetScrewShown(isScrew);
}

void BoxHole::SetScrewShown(bool isShown) {
    isScrew = isShown;
    _parts.screw.root->SetActive(isShown);
}

void BoxScrewHole::FullSlotReset() {
    // Only the state changes here: the old picture stays until Rebuild runs.
    _boxHole->isScrew = false;
    _boxHole->colorType = ColorType::None;
    _boxHole->screwType = ScrewType::Cross;
    _isLocked = false;
}

} // namespace pindra::gameplay
