/*
 * Swings a pointer between two angles and keeps track of the sector it points at. Each tween step
 * goes through PointAt, which turns the pointer and then works out the sector, raising the event
 * only on a change. Highlighting is a separate task that blinks one sector's image.
 */
#include "economy/win/UIWidgetRoulette.h"

#include "engine/tween/Tweens.h"

namespace pindra::economy {

namespace {

constexpr Seconds SwingTime = 0.65s; // One way.
constexpr int BlinkCount = 3;
constexpr Seconds BlinkStep = 100ms;

} // namespace

void UIWidgetRoulette::StartRoll() {
    StopRoll();
    // With the index cleared, the first sector found raises the event even if the last roll ended
    // on it.
    _selectedSectorIndex = -1;
    // Done by hand so that a sector is selected before the tween's first step.
    PointAt(_parts.pointerAngleZLeft);
    _swing = Tweens::Value(*this, _parts.pointerAngleZLeft, _parts.pointerAngleZRight, SwingTime,
                           [this](float angleZ) { PointAt(angleZ); });
    _swing.WithEase(Ease::Linear).WithLoops(Tween::Endless, Loop::Yoyo);
}

void UIWidgetRoulette::PointAt(float angleZ) {
    _parts.pointer->SetLocalRotation(RotationZ(angleZ));
    DefineSelectedSectorIndex();
}

// In the parent's space, where it holds even while the roulette grows in from nothing.
void UIWidgetRoulette::DefineSelectedSectorIndex() {
    const Vec3 up = _parts.pointer->LocalRotation() * Vec3(0, 1, 0);
    // The ends run from left to right, so the first one to the right of the pointer closes the
    // selected sector. With the pointer upright, an end at (-20, 100) gives 20 and is passed over,
    // while (30, 100) gives -30 and is taken.
    const auto sector = std::ranges::find_if(_parts.sectors, [&](const Sector& each) {
        const Vec3 toEnd = each.sectorEndSpot->LocalPosition() - _parts.pointer->LocalPosition();
        return up.x * toEnd.y - up.y * toEnd.x < 0; // The end lies clockwise of the pointer.
    });
    if (sector == _parts.sectors.end())
        return;

    const int index = static_cast<int>(sector - _parts.sectors.begin());
    // The new index is stored before the event, so a listener that reads SelectedSectorIndex gets
    // the same value.
    if (std::exchange(_selectedSectorIndex, index) != index)
        EventSelectedSectorIndexUpdated.Raise(index);
}

// Takes 700 ms: three blinks of two 100 ms steps and a last pause in black. An index outside the
// list makes at() throw.
Task<> UIWidgetRoulette::AsyncHighlightSector(int sectorIndex) {
    const Ref<Image> highlight = _parts.sectors.at(sectorIndex).imageToHighlight;
    for (int blink = 0; blink < BlinkCount; ++blink) {
        co_await Delay(BlinkStep);
        highlight->SetTint(Color::White());
        co_await Delay(BlinkStep);
        highlight->SetTint(Color::Black());
    }
    co_await Delay(BlinkStep);
}

} // namespace pindra::economy
