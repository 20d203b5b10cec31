#pragma once

#include "engine/scene/SceneObject.h"
#include "gameplay/core/PuzzleTypes.h"

namespace pindra::gameplay {

// A place where a screw can sit: a hole in the board, a slot of a box or a holding slot. The setters only store;
// the picture follows at the next `Rebuild`.
class IScrewHole {
public:
    virtual ColorType ScrewColor() const = 0;
    virtual void SetScrewColor(ColorType color) = 0;

    // For a slot of a box, the head that it accepts.
    virtual ScrewType ScrewHeadType() const = 0;
    virtual void SetScrewHeadType(ScrewType head) = 0;

    virtual bool IsScrew() const = 0;
    virtual void SetIsScrew(bool isScrew) = 0;

    // Reserved for a screw that is on its way here.
    virtual bool Locked() const = 0;
    virtual void SetLocked(bool isLocked) = 0;

    // Shown and usable. This is the slot's own state, not that of its component.
    virtual bool Enabled() const = 0;
    virtual void SetEnableState(bool isEnabled) = 0;

    // Where a flight starts or ends.
    virtual SceneObject& Transform() const = 0;

    virtual void FullSlotReset() = 0;
    virtual void Rebuild() = 0;

protected:
    ~IScrewHole() = default;
};

} // namespace pindra::gameplay
