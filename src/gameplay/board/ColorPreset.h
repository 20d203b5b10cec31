#pragma once

#include "engine/render/Drawable.h"
#include "gameplay/core/PuzzleTypes.h"

namespace pindra::gameplay {

// The colours of a level's plates.
struct ColorPreset {
    Color red, orange, yellow, green, blue, cyan, pink, pink_2, purple, gray;

    // `gray` for whatever has no entry of its own.
    Color GetColor(ColorType colorType) const;
};

// The art of one screw colour, for pictures that are not tinted by their colour code.
struct ColorSet {
    ColorType type = ColorType::None;
    Color mainColor;
    Sprite screwPicture;
    Sprite boxBody;
    Sprite boxHandle;
};

// On a picture of a plate: says which colour of the preset it takes. `None` leaves it as it was drawn.
class PlateColorChanger final : public Component {
public:
    explicit PlateColorChanger(ColorType colorType) : _colorType(colorType) {}

    ColorType PlateColorType() const { return _colorType; }
    void UpdatePlateColors(Color newColor);

private:
    ColorType _colorType;
};

} // namespace pindra::gameplay
