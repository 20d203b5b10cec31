#pragma once

#include "engine/core/Event.h"
#include "engine/ui/RectTransform.h"

namespace pindra::engine {

// Keeps its rectangle's anchors on the part of the screen that no notch or system bar covers. Its parent fills the
// screen.
class SafeArea final : public RectComponent {
public:
    // With the new anchor minimum and maximum.
    Event<Vec2, Vec2> Applied;

private:
    void OnEnable() override;
    void Apply();
};

} // namespace pindra::engine
