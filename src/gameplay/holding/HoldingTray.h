#pragma once

#include "gameplay/holding/ExtraSlots.h"

namespace pindra::gameplay {

// Draws a tray around the enabled holding slots, keeps them centred and shrinks them when they would not fit.
class HoldingTray final : public Component {
public:
    struct Parts {
        Ref<ExtraSlots> row; // On a child of the tray's object.
        Ref<SpriteRenderer> picture;
        float widest = 0; // In canvas units.
    };

    explicit HoldingTray(const Parts& parts) : _parts(parts) {}

private:
    void OnCreate() override;
    void OnLateFrame() override;

    // The x of the outer edges of the enabled slots, within the row.
    Vec2 MeasureRow() const;
    void Show(Vec2 edges);

    Parts _parts;
    Vec2 _wantedEdges{};
    Vec2 _shownEdges{};
    Tween _resize;
};

} // namespace pindra::gameplay
