/*
 * Measures the enabled slots every frame and fits the tray to them when their outer edges change.
 * The first row after a level load appears at once, and later changes glide from the edges shown
 * at that moment. Show() derives scale, row offset and picture width from one pair of edges, so
 * they stay in step during the glide.
 */
#include "gameplay/holding/HoldingTray.h"

#include "engine/tween/Tweens.h"
#include "gameplay/core/GameEvent.h"
#include "gameplay/helpers/TransformHelpers.h"

namespace pindra::gameplay {

namespace {

constexpr float Padding = 10;

} // namespace

void HoldingTray::OnCreate() {
    // A new level's row is simply there.
    GameEvent::UpdateExtraSlotsOnLevelLoad->Subscribe(*this, [this] { _wantedEdges = {}; });
}

void HoldingTray::OnLateFrame() {
    const Vec2 edges = MeasureRow();
    // Without an enabled slot both edges are 0, which hides the picture.
    _parts.picture->SetEnabled(edges.x < edges.y);
    if (edges == _wantedEdges)
        return;

    _resize.Kill();
    // The new edges are stored while the old ones are tested; zero edges mean that there is
    // nothing to glide from.
    if (std::exchange(_wantedEdges, edges) == Vec2())
        Show(edges);
    else
        _resize = Tweens::Value(*this, _shownEdges, edges, 0.25s, [this](Vec2 shown) { Show(shown); });
}

Vec2 HoldingTray::MeasureRow() const {
    std::optional<Vec2> edges;
    for (const Ref<ScrewExtraHole>& slot : _parts.row->AllSlots()) {
        if (!slot->Enabled())
            continue;
        const float x = slot->Object().LocalPosition().x;
        // The first enabled slot sets the left edge and each one the right, which needs the slots
        // in order from left to right. Slots at -130, 0 and 130 give -195 and 195.
        edges = Vec2(edges ? edges->x : x - ExtraSlots::SlotOffset / 2, x + ExtraSlots::SlotOffset / 2);
    }
    return edges.value_or(Vec2());
}

void HoldingTray::Show(Vec2 edges) {
    _shownEdges = edges;
    const float width = edges.y - edges.x + 2 * Padding;
    Object().SetLocalScale(std::min(1.0f, _parts.widest / width));
    SetLocalX(_parts.row->Object(), -(edges.x + edges.y) / 2);
    _parts.picture->SetSize({width / SpriteRenderer::CanvasUnitsPerWorldUnit, _parts.picture->Size().y});
}

} // namespace pindra::gameplay
