/*
 * Spreads the colour numbers evenly over the alpha, 0.11 apart: `Orange`, number 2, gets 0.12.
 */
#include "gameplay/core/PuzzleTypes.h"

#include "gameplay/helpers/ExtensionMethods.h"

namespace pindra::gameplay {

Color ColorCode(ColorType color) {
    return Color::White().WithAlpha(ExtensionMethods::Remap(static_cast<float>(color), 1, ScrewColorCount, 0.01f, 1));
}

} // namespace pindra::gameplay
