#pragma once

#include "engine/tween/Tween.h"
#include "gameplay/core/IScrewHole.h"
#include "gameplay/core/ScrewPicture.h"

namespace pindra::gameplay {

// One holding slot, of the row or of a booster.
class ScrewExtraHole final : public Component, public IScrewHole {
public:
    struct Parts {
        Ref<SceneObject> view; // All that is drawn; shown while the slot is enabled.
        ScrewPicture screw;
    };

    explicit ScrewExtraHole(Parts parts) : _parts(std::move(parts)) {}

    // Free for a screw to be sent to.
    bool IsEmpty() const { return _color == ColorType::None && _enabledState && !_isLocked; }

    ColorType ScrewColor() const override { return _color; }
    void SetScrewColor(ColorType color) override { _color = color; }
    ScrewType ScrewHeadType() const override { return _headType; }
    void SetScrewHeadType(ScrewType head) override { _headType = head; }
    bool IsScrew() const override { return _isScrew; }
    void SetIsScrew(bool isScrew) override { _isScrew = isScrew; }
    bool Locked() const override { return _isLocked; }
    void SetLocked(bool isLocked) override { _isLocked = isLocked; }
    bool Enabled() const override { return _enabledState; }
    void SetEnableState(bool isEnabled) override;
    SceneObject& Transform() const override { return Object(); }
    void FullSlotReset() override;
    void Rebuild() override;

private:
    void OnStart() override { Rebuild(); }

    Parts _parts;
    Tween _appearance;
    ColorType _color = ColorType::None;
    ScrewType _headType = ScrewType::Cross;
    bool _isScrew = false;
    bool _isLocked = false;
    bool _enabledState = false;
};

} // namespace pindra::gameplay
