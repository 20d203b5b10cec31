#pragma once

// The root of a level. Beneath it lie plates on numbered layers, each with the holes that its screws sit in. Every
// screw is carried by a hinge, which pins the plate and decides whether a tap may take the screw out; the hole keeps
// the screw's colour and its shutter, ice, bomb or rope. When the level starts, the hinges move from their plates to
// the root, so that they stay where they are while the plates swing and fall.

#include "engine/scene/SceneObject.h"
#include "gameplay/board/ColorPreset.h"
#include "gameplay/core/ScrewBoxConfig.h"
#include "gameplay/rope/ScrewPair.h"

#include <vector>

namespace pindra::gameplay {

class Hole;
class Plate;

class LevelDescriptor final : public Component {
public:
    struct Parts {
        int emptySlots = 0;
        std::vector<ScrewBoxConfig> boxes;
        std::vector<ScrewPair> screwPairsWithRope;
        ColorPreset colorPreset;
        Template tutorial; // May be empty.
        float levelScale = 1;
        float screwsScale = 1;
        float widthReserve = 0;
        float ropeDistanceFromPlane = 0.2f;
        std::vector<int> solution;
    };

    explicit LevelDescriptor(Parts parts) : _parts(std::move(parts)) {}

    int EmptySlots() const { return _parts.emptySlots; }
    const std::vector<ScrewBoxConfig>& Boxes() const { return _parts.boxes; }
    const Template& Tutorial() const { return _parts.tutorial; }
    float LevelScale() const { return _parts.levelScale; }
    float ScrewsScale() const { return _parts.screwsScale; }

    // How much wider the level may get on a tall screen, in percent.
    float WidthReserve() const { return _parts.widthReserve; }

    // By their numbers. A hole is absent once its plate has fallen, but not when the hammer has broken it.
    const std::vector<Ref<Hole>>& Holes() const { return _holes; }

    // Where the hole's screw is or was, in the world. Throws `std::out_of_range` for a number that is no hole.
    Vec3 ScrewPosition(int hole) const;

    // The holes to tap for a win; empty when none is known.
    const std::vector<int>& Solution() const { return _parts.solution; }

    // Whether a plate swings, falls or breaks.
    bool IsAnyPlateMoving() const;

    // Whether a rope that no screw holds is still to be seen.
    bool IsAnyRopeFallingAway() const;

    // The plates that no screw holds any more and that have not yet fallen off the board.
    int LoosePlateCount() const;

    // Ends as soon as a load, restart or unload is asked for.
    Lifetime WhilePlayed() const { return _whilePlayed; }

    void MakeRopes();

    // The new hole takes over the number and the rope of the old one. Only before the level has started.
    void ReplaceHole(Ref<Hole> old, Ref<Hole> replacement);

    // Authoring commands: they bring a level's pictures into line with its data. The static ones do it for every level.
    void ApplyPlateColors();
    void UpdatePlatesOnLevel();
    void ApplyGameMechanicsOnLevel();
    void ApplyLayersOrderOnLevel();
    static void ApplyPlateColorsInScene();
    static void UpdatePlatesInScene();
    static void ApplyGameMechanicsInScene();
    static void ApplyLayersOrderInScene();

private:
    void OnCreate() override;
    void OnStart() override { MakeRopes(); }

    Parts _parts;
    std::vector<Ref<Plate>> _plates;
    std::vector<Ref<Hole>> _holes;
    std::vector<Vec3> _localScrewPositions;
    LifetimeScope _whilePlayed;
};

} // namespace pindra::gameplay
