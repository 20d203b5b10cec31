#pragma once

#include "gameplay/core/IScrewHole.h"

#include <string_view>
#include <vector>

namespace pindra::gameplay {

class Hinge;
class RopeDescriptor;
class Screw;
class ScrewBomb;
class ScrewIce;
class ScrewShutter;
class TargetFollower;

// What keeps a screw in its hole. The tap, the verdict on a board without moves, keep playing, the hints and the tools
// all ask `Hole::WhatHolds`, so that none of them can let a screw go that another holds, or the other way round.
enum class Hold {
    None,    // It leaves when tapped, if the toolbox has room for it.
    Cover,   // A plate of a higher layer lies over it.
    Shutter, // Its shutter is closed.
    Ice,     // It is frozen.
    Rope,    // It is tied to a hole that has no screw to leave with it.
};

struct ScrewHold {
    Hold by = Hold::None;
    bool isPartners = false; // What holds the screw tied to this one, which cannot leave without it.

    bool IsFree() const { return by == Hold::None; }
    bool operator==(const ScrewHold&) const = default;
};

// A screw's place on a plate, and the owner of its mechanics. With every counted move, while no higher plate lies on
// it, a shutter opens or closes, ice loses a part and a bomb counts down. Screws only ever leave a hole, and it goes on
// reporting the colour and head that it was built with.
class Hole final : public Component, public IScrewHole {
public:
    struct Settings {
        ColorType colorType = ColorType::None; // `None` for no screw.
        ScrewType screwType = ScrewType::Cross;
        ScrewAbilityType screwAbilityType = ScrewAbilityType::None;
        bool enableShutter = false;
        bool startShutterState = false; // True for closed.
        bool enableIce = false;
        int startIceParts = 3;
        bool enableBomb = false;
        int startBombStepsCount = 0;
    };

    struct Parts {
        Ref<SceneObject> hole;  // The picture of the drilling, drawn once the screw no longer hides it.
        Ref<SceneObject> screw; // The pictures of the mechanics are made beneath it.
        Ref<Hinge> hingeLink;
        Ref<Screw> screwComp;
    };

    Hole(const Settings& settings, const Parts& parts) : _settings(settings), _parts(parts) {}

    const Settings& GetSettings() const { return _settings; }
    Ref<Hinge> HingeLink() const { return _parts.hingeLink; }
    int PlateLayer() const;

    ColorType ScrewColor() const override { return _settings.colorType; }
    void SetScrewColor(ColorType) override {}
    ScrewType ScrewHeadType() const override { return _settings.screwType; }
    void SetScrewHeadType(ScrewType) override {}
    bool IsScrew() const override { return _isScrew; }
    void SetIsScrew(bool isScrew) override;
    bool Locked() const override { return false; }
    void SetLocked(bool) override {}
    bool Enabled() const override { return true; }
    void SetEnableState(bool) override {}
    SceneObject& Transform() const override { return Object(); }
    void FullSlotReset() override {}
    void Rebuild() override;

    bool ShutterLocked() const { return _settings.enableShutter && _currentShutterBlockState; }
    bool Frozen() const { return _settings.enableIce && _currentIceParts > 0; }

    // A plate of a higher layer lies over the screw, or over the place where it was.
    bool IsCovered() const;

    // The first that holds the screw, in the order of `Hold`: its own cover, shutter and ice, then what holds its
    // partner. A covered screw is held by its cover whatever else it has, as a higher plate must go first. It asks
    // the board as it is now, so the answer lasts until the next move or the next plate that falls.
    ScrewHold WhatHolds() const;

    void SetShutterState(bool isClosed);
    void SetIceParts(int count);
    void SetBombSteps(int count);

    // Stops the game and, a second later, reports the loss; unless the screw is gone or the game has stopped already.
    void BombExplosion();

    // Ties this hole to the rope's start and the other to its end.
    void LinkWithRope(Hole& linkedHole, RopeDescriptor& rope);

    // False again once the other screw has left without this one, which from then on moves alone.
    bool LinkedWithRope() const;
    Ref<Hole> LinkedHole() const { return _linkedHole; }
    Ref<RopeDescriptor> Rope() const { return _rope; }

    // This side's end of the rope; null without a rope.
    TargetFollower* GetFollower() const;
    void DropTheRope();

    // Both screws are free of the rope, which falls.
    void CutTheRope();

    // Authoring commands. The first makes the pictures that the mechanics need, the second shows their start.
    void ApplyMechanicsSettings();
    void ApplyLayerOrderInEditor();
    bool ApplyLayersForMechanics() const { return _applyLayersForMechanics; }
    void SetApplyLayersForMechanics(bool isApplied) { _applyLayersForMechanics = isApplied; }

    // Stands the hole upright at the level's size for screws.
    void ResetScale();

private:
    void OnCreate() override;
    Task<> AsyncStartMechanics();
    std::vector<Vec2> OtherScrews() const;

    void OnScrewMove(IScrewHole& from, IScrewHole& to, bool isNear, bool countAsStep);
    void OnScrewMoveWithRope(IScrewHole& from, IScrewHole& to, TargetFollower* follower, bool countAsStep);
    void OnScrewPress(const IScrewHole& from);
    void OnLateFrame() override;
    void ResumeBombLook();

    void OnKeepPlaying(std::string_view reason);
    bool HasMechanics() const { return _settings.enableShutter || _settings.enableIce || _settings.enableBomb; }
    Hold OwnHold() const;

    Settings _settings;
    Parts _parts;
    Ref<ScrewShutter> _shutter;
    Ref<ScrewIce> _ice;
    Ref<ScrewBomb> _bomb;
    bool _applyLayersForMechanics = false;

    bool _isScrew = false;
    Ref<Hole> _linkedHole;
    Ref<RopeDescriptor> _rope;
    bool _startOfTheRope = false;
    bool _currentShutterBlockState = false;
    int _currentIceParts = 0;
    int _currentBombSteps = 0;
    bool _isBombLookDue = true; // The board has moved since the bomb's picture last asked.
};

} // namespace pindra::gameplay
