/*
 * Holds the slots of one toolbox position and draws the box around them. Slots are either built
 * from a level's config or handed over by another position, and both ways end by redrawing the box
 * from the slot list and the colour. Boxes move up the row from left to right, so a position that
 * has given its slots away is itself refilled next.
 */
#include "gameplay/toolbox/Box.h"

#include "engine/tween/Ease.h"
#include "gameplay/core/GameEvent.h"
#include "gameplay/helpers/TransformHelpers.h"

#include <algorithm>

namespace pindra::gameplay {

void Box::OnCreate() {
    GameEvent::BoxesChanged->Subscribe(this, &Box::OnBoxesChanged);
    ShowBox();
}

void Box::Init(const ScrewBoxConfig* config) {
    // `None` in the first position is what the controller takes for a win.
    _colorType = config ? config->type : ColorType::None;
    _alreadyVibratedOnFull = false;
    ClearHolesList();
    if (config) {
        for (int i = 0; i < config->Size(); ++i) {
            SceneObject& slot = _parts.holesRoot->Instantiate("Slot", _parts.holeViewObject);
            _boxHoles.emplace_back(slot.RequireComponent<BoxScrewHole>());
        }
        PlaceHoles();
        SetHolesTypes(config->modifiers);
    }
    SetLidClosure(1);
    ShowBox();
}

void Box::TakeConfigOfTargetBox(Box& targetBox) {
    _colorType = targetBox._colorType;
    ClearHolesList();
    // Leaves the other list empty, so that refilling that position does not destroy the slots
    // taken here.
    _boxHoles = std::exchange(targetBox._boxHoles, {});
    targetBox._alreadyVibratedOnFull = false;
    for (const Ref<BoxScrewHole>& slot : _boxHoles)
        slot->Object().SetParent(_parts.holesRoot.Get(), Keep::LocalPose);
    SetLidClosure(targetBox._lidClosure);
    ShowBox();
}

float Box::Width() const {
    // Three slots give 116 * 2 + 160 = 392. The empty case comes first because `size() - 1` is
    // unsigned and would wrap.
    return _boxHoles.empty() ? 0 : SlotDistance * static_cast<float>(_boxHoles.size() - 1) + OneSlotWidth;
}

BoxScrewHole* Box::TryGetEmptySlotOfType(ScrewType headType) const {
    return TryGetEmptySlotOfTypeWithException(headType, nullptr);
}

// For a roped pair nothing is reserved until the screws are sent, so the partner's search must
// skip the slot already picked.
BoxScrewHole* Box::TryGetEmptySlotOfTypeWithException(ScrewType headType, const IScrewHole* exception) const {
    const auto found = std::ranges::find_if(_boxHoles, [&](const Ref<BoxScrewHole>& slot) {
        return slot->IsFree() && slot->ScrewHeadType() == headType && slot.Get() != exception;
    });
    return found != _boxHoles.end() ? found->Get() : nullptr;
}

BoxScrewHole* Box::GetEmptySlot() const {
    const auto found = std::ranges::find_if(_boxHoles, [](const auto& slot) { return slot->IsFree(); });
    return found != _boxHoles.end() ? found->Get() : nullptr;
}

bool Box::IsFull() const {
    // True without slots too, so a vacant second position does not hold up a doubled toolbox.
    return std::ranges::all_of(_boxHoles, [](const auto& slot) { return slot->IsScrew(); });
}

bool Box::BoxIsFull() {
    if (!IsFull())
        return false;
    // A full box may be asked again at each landing while it waits for its neighbour; the flag
    // keeps the signal to one.
    if (!std::exchange(_alreadyVibratedOnFull, true))
        GameEvent::SignalForVibration->Raise(VibratonSignalType::BoxIsFull);
    return true;
}

void Box::SetLidClosure(float closure) {
    _lidClosure = closure;
    _parts.lidHinge->SetActive(closure > 0);
    // Half shut, the lid has a quarter of its height: 0.5 squared.
    _parts.lidHinge->SetLocalScale({1, Eased(Ease::InQuad, closure), 1});
}

void Box::ClearHolesList() {
    for (const Ref<BoxScrewHole>& slot : _boxHoles)
        slot->Object().Destroy();
    _boxHoles.clear();
}

void Box::PlaceHoles() {
    const int count = static_cast<int>(_boxHoles.size());
    for (int i = 0; i < count; ++i)
        SetLocalX(_boxHoles[i]->Object(), CentredRowX(i, count, SlotDistance));
}

void Box::SetHolesTypes(std::span<const ScrewHoleModifier> modifiers) {
    for (const ScrewHoleModifier& modifier : modifiers) {
        const int index = modifier.ArrayScrewPosition();
        // Modifiers that point outside the box are skipped.
        if (index >= 0 && index < std::ssize(_boxHoles))
            _boxHoles[index]->SetScrewHeadType(modifier.screwType);
    }
    for (const Ref<BoxScrewHole>& slot : _boxHoles) {
        slot->SetScrewColor(_colorType);
        slot->Rebuild();
    }
}

void Box::ResizeBox() {
    for (const Ref<SpriteRenderer>& picture : {_parts.body, _parts.lid})
        picture->SetSize({Width() / SpriteRenderer::CanvasUnitsPerWorldUnit, picture->Size().y});
}

void Box::ShowBox() {
    _parts.view->SetActive(!_boxHoles.empty());
    if (_boxHoles.empty())
        return;
    ResizeBox();
    for (const Ref<SpriteRenderer>& picture : {_parts.body, _parts.handle, _parts.lid})
        picture->SetTint(ColorCode(_colorType));
}

} // namespace pindra::gameplay
