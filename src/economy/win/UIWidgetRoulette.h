#pragma once

#include "engine/core/Event.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/Basics.h"

namespace pindra::economy {

// A pointer that swings to and fro over a row of sectors until it is stopped.
class UIWidgetRoulette final : public Component {
public:
    struct Sector {
        Ref<Label> textMultiplier;
        Ref<SceneObject> sectorEndSpot; // On its right-hand boundary. It has the same parent as the pointer.
        Ref<Image> imageToHighlight;    // Additive, so that it vanishes when it is black.
    };

    struct Parts {
        std::vector<Sector> sectors; // From left to right. The last ends beyond the swing.
        Ref<SceneObject> pointer;    // Turns about its position, which is where it points from.
        float pointerAngleZLeft = 38;
        float pointerAngleZRight = -38;
    };

    explicit UIWidgetRoulette(Parts parts) : _parts(std::move(parts)) {}

    // The pointer has entered another sector.
    Event<int> EventSelectedSectorIndexUpdated;

    const std::vector<Sector>& Sectors() const { return _parts.sectors; }

    // From the start of a roll on, this is the sector under the pointer.
    int SelectedSectorIndex() const { return _selectedSectorIndex; }

    // From the left end.
    void StartRoll();
    void StopRoll() const { _swing.Kill(); }

    Task<> AsyncHighlightSector(int sectorIndex);

private:
    void PointAt(float angleZ);
    void DefineSelectedSectorIndex();

    Parts _parts;
    Tween _swing;
    int _selectedSectorIndex = -1;
};

} // namespace pindra::economy
