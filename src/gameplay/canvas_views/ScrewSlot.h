#pragma once

#include "engine/render/Drawable.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/Basics.h"
#include "gameplay/core/IScrewHole.h"

namespace pindra::gameplay {

// A slot in a canvas. Unlike the other slots it redraws as soon as it is given a colour or a head.
class ScrewSlot : public Component, public IScrewHole {
public:
    struct Parts {
        Ref<Drawable> screwPicture;   // Optional. It has an object to itself.
        Ref<CanvasGroup> canvasGroup; // Optional; without it the slot cannot be disabled.
        ColorType type = ColorType::None;
    };

    explicit ScrewSlot(const Parts& parts)
        : _screwPicture(parts.screwPicture),
          _canvasGroup(parts.canvasGroup),
          _type(parts.type),
          _isScrew(parts.type != ColorType::None) {}

    ColorType ScrewColor() const override { return _type; }
    void SetScrewColor(ColorType color) override { SetColorType(color); }
    ScrewType ScrewHeadType() const override { return _headType; }
    void SetScrewHeadType(ScrewType head) override { SetHeadType(head); }
    bool IsScrew() const override { return _isScrew; }
    void SetIsScrew(bool isScrew) override { _isScrew = isScrew; }
    bool Locked() const override { return _isLocked; }
    void SetLocked(bool isLocked) override { _isLocked = isLocked; }
    bool Enabled() const override { return _enabledState; }
    void SetEnableState(bool isEnabled) override;
    SceneObject& Transform() const override { return Object(); }
    void FullSlotReset() override;
    void Rebuild() override;

    virtual void SetColorType(ColorType newColorType);
    virtual void SetHeadType(ScrewType newScrewType);

private:
    void OnStart() override { Rebuild(); }

    Ref<Drawable> _screwPicture;
    Ref<CanvasGroup> _canvasGroup;
    ColorType _type;
    ScrewType _headType = ScrewType::Cross;
    bool _isScrew;
    bool _isLocked = false;
    bool _enabledState = true;
};

// Keeps its colour for ever, and so feeds the toolbox a screw at every click.
class ScrewSlotForTest final : public ScrewSlot {
public:
    using ScrewSlot::ScrewSlot;

    void SetColorType(ColorType) override {}
    void SetHeadType(ScrewType) override {}

    void OnClick();
};

} // namespace pindra::gameplay
