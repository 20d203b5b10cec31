#pragma once

#include "framework/debug/DebugSheet.h"

namespace pindra::scenes {

// A dark card of controls across the top or the bottom of a development scene.
inline DebugSheet AddToolCard(SceneObject& canvas, Vec2 edge) {
    constexpr float Gap = DebugLook::Gap;
    const Placement band =
        edge == Anchor::Top ? Placement::TopBand(0, Insets::All(Gap)) : Placement::BottomBand(0, Insets::All(Gap));
    const DebugSheet card = DebugSheet::CreateColumn(canvas, band.WithPivot(edge), Gap);
    DebugLook::AddPlate(card.Object(), DebugLook::Card);
    return card;
}

} // namespace pindra::scenes
