#pragma once

#include "gameplay/core/IScrewHole.h"
#include "gameplay/core/ScrewPicture.h"

namespace pindra::gameplay {

// The picture of a box's slot: a socket in the shape of the head that it accepts, or the screw that it holds.
class BoxHole final : public Component {
public:
    struct Parts {
        Ref<SpriteRenderer> socket;
        HeadSprites holeTypes;
        ScrewPicture screw;
    };

    explicit BoxHole(Parts parts) : _parts(std::move(parts)) {}

    void Rebuild();
    void ShowScrew() { SetScrewShown(true); }
    void HideScrew() { SetScrewShown(false); }

    ColorType colorType = ColorType::None;
    ScrewType screwType = ScrewType::Cross;
    bool isScrew = false;

private:
    void SetScrewShown(bool isShown);

    Parts _parts;
};

// One slot of a box. It has the box's colour even while it is empty, and a screw never leaves it.
class BoxScrewHole final : public Component, public IScrewHole {
public:
    // The picture is on a child, which is shown while the slot is enabled.
    explicit BoxScrewHole(Ref<BoxHole> boxHole) : _boxHole(boxHole) {}

    bool IsFree() const { return !IsScrew() && !_isLocked; }

    ColorType ScrewColor() const override { return _boxHole->colorType; }
    void SetScrewColor(ColorType color) override { _boxHole->colorType = color; }
    ScrewType ScrewHeadType() const override { return _boxHole->screwType; }
    void SetScrewHeadType(ScrewType head) override { _boxHole->screwType = head; }
    bool IsScrew() const override { return _boxHole->isScrew; }
    void SetIsScrew(bool isScrew) override { _boxHole->isScrew = isScrew; }
    bool Locked() const override { return _isLocked; }
    void SetLocked(bool isLocked) override { _isLocked = isLocked; }
    bool Enabled() const override { return _boxHole->Object().IsActiveSelf(); }
    void SetEnableState(bool isEnabled) override { _boxHole->Object().SetActive(isEnabled); }
    SceneObject& Transform() const override { return Object(); }
    void FullSlotReset() override;
    void Rebuild() override { _boxHole->Rebuild(); }

    // A slot's state is set by its box and by flights alone, so an announcement of one only redraws it.
    void SetNewState(ColorType, ScrewType, bool /*isScrew*/) { Rebuild(); }

private:
    void OnStart() override { Rebuild(); }

    Ref<BoxHole> _boxHole;
    bool _isLocked = false;
};

} // namespace pindra::gameplay
