/*
 * Rebuilds a box's row of slots from its colour and count, then lets the subclass fit its art to
 * them. `Init` stores both values before `ApplyState` reads them. The old slots go first, so a
 * repeated call replaces the row instead of adding to it, and a box without a colour ends up with
 * none.
 */
#include "gameplay/canvas_views/CanvasBox.h"

#include "gameplay/helpers/TransformHelpers.h"

namespace pindra::gameplay {
namespace {

// Centres the row on 0: three slots at a step of 101 lie at -101, 0 and 101, two at -50.5 and
// 50.5.
float CentredOffset(int index, int count, float step) {
    return (static_cast<float>(index) - static_cast<float>(count - 1) / 2) * step;
}

} // namespace

void CanvasBox::Init(ColorType type, int slotCount) {
    _type = type;
    _slotCount = slotCount;
    ApplyState();
}

void CanvasBox::ApplyState() {
    ClearSlotList();
    _row.group->SetAlpha(_type == ColorType::None ? 0 : 1);
    if (_type == ColorType::None)
        return;
    ApplyLook();
    SetupSlots();
}

ScrewSlot* CanvasBox::GetEmptySlot() const {
    const auto empty =
        std::ranges::find(_slotList, ColorType::None, [](const auto& slot) { return slot->ScrewColor(); });
    return empty == _slotList.end() ? nullptr : empty->Get();
}

void CanvasBox::ClearSlotList() {
    // The member is already empty when the first slot is destroyed, so `_slotList` never holds a
    // destroyed slot.
    for (const Ref<ScrewSlot>& slot : std::exchange(_slotList, {}))
        slot->Object().Destroy();
}

void CanvasBox::SetupSlots() {
    for (int i = 0; i < _slotCount; ++i) {
        SceneObject& slot = _row.slotsRoot->Instantiate("Slot", _row.slotViewObject);
        slot.SetLocalPosition({CentredOffset(i, _slotCount, _slotStep), 0, 0});
        _slotList.emplace_back(slot.RequireComponent<ScrewSlot>());
    }
}

void Box_02::SetHoles() {
    const int count = _parts.holes->ChildCount();
    for (int i = 0; i < count; ++i)
        SetLocalX(_parts.holes->Child(i), CentredOffset(i, count, SlotStep));
}

void Box_02::ApplyLook() {
    ResizeBox();
    UpdateBoxColor();
}

void Box_02::ResizeBox() {
    // From the middle of the first slot to that of the last: 202 for three slots, which makes the
    // box 342 wide.
    const float span = SlotStep * static_cast<float>(SlotCount() - 1);
    const float height = _parts.box->Size().y;
    _parts.box->SetSize({span + 140, height});
    _parts.inner->SetSize({span + 130, height});
    if (_parts.lid)
        _parts.lid->SetSize({span + 140, _parts.lid->Size().y});
}

void Box_02::UpdateBoxColor() {
    for (const Ref<Image>& image : {_parts.boxImg, _parts.handleImg, _parts.boxUpImg}) {
        if (image)
            image->SetTint(ColorCode(Type()));
    }
}

void ScrewBox::ApplyLook() {
    _boxBody->SetSize({19 + SlotStep * static_cast<float>(SlotCount()), 96});
}

} // namespace pindra::gameplay
