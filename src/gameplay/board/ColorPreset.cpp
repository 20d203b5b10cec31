/*
 * Maps a colour code to the preset's colour, and tints the picture on the changer's own object.
 */
#include "gameplay/board/ColorPreset.h"

#include "engine/scene/SceneObject.h"

namespace pindra::gameplay {

Color ColorPreset::GetColor(ColorType colorType) const {
    switch (colorType) {
    case ColorType::Red:
        return red;
    case ColorType::Orange:
        return orange;
    case ColorType::Yellow:
        return yellow;
    case ColorType::Green:
        return green;
    case ColorType::Blue:
        return blue;
    case ColorType::Cyan:
        return cyan;
    case ColorType::Pink:
        return pink;
    case ColorType::Pink_2:
        return pink_2;
    case ColorType::Purple:
        return purple;
    // `None` ends up here too.
    default:
        return gray;
    }
}

// Tints whatever `_colorType` says, so leaving a `None` picture as drawn is up to the caller.
void PlateColorChanger::UpdatePlateColors(Color newColor) {
    if (Drawable* const picture = Object().GetComponent<Drawable>())
        picture->SetTint(newColor);
}

} // namespace pindra::gameplay
