/*
 * Turns three counts, of open row slots, bonus slots and booster slots, into the positions and
 * enabled states of the holding slots. Events change a count, and the row is then laid out anew
 * from it. The booster holes stand just beyond the row's ends, so each layout of the row moves
 * them too. A level load empties the slots and closes the booster holes but keeps the bonus count,
 * so ResetBonusSlots() must be called before it to have an effect on that level.
 */
#include "gameplay/holding/ExtraSlots.h"

#include "gameplay/core/GameEvent.h"
#include "gameplay/flow/GameManager.h"
#include "gameplay/helpers/TransformHelpers.h"
#include "gameplay/levels/LevelManager.h"

#include <algorithm>

namespace pindra::gameplay {

// Hole 2 goes to the front and hole 1 to the back; SlotList(), BoostHole1() and BoostHole2() rely
// on these places.
ExtraSlots::ExtraSlots(const Parts& parts) : _slots(parts.extraSlots) {
    _slots.insert(_slots.begin(), parts.boostHole2);
    _slots.push_back(parts.boostHole1);
}

void ExtraSlots::OnCreate() {
    SetInstance(this);
    GameEvent::LevelReset->Subscribe(this, &ExtraSlots::ResetSlots);
    GameEvent::UpdateExtraSlotsOnLevelLoad->Subscribe(this, &ExtraSlots::UpdateExtraSlotsOnLevelLoad);
    GameEvent::Boost->Subscribe(this, &ExtraSlots::OnBoost);
    GameEvent::KeepPlaying->Subscribe(this, &ExtraSlots::OnKeepPlaying);
}

void ExtraSlots::OnEnable() {
    SetSlotsByOffset();
    ResetBoostSlots();
    ResetSlots();
}

ScrewExtraHole* ExtraSlots::GetEmptySlotWithException(const IScrewHole* exception) const {
    for (const Ref<ScrewExtraHole>& slot : _slots) {
        // A slot that a screw is already flying to is locked and so not empty, which keeps a
        // second screw from being sent there.
        if (slot->IsEmpty() && slot.Get() != exception)
            return slot.Get();
    }
    return nullptr;
}

int ExtraSlots::GetEmptySlotCount() const {
    return static_cast<int>(std::ranges::count_if(_slots, [](const auto& slot) { return slot->IsEmpty(); }));
}

bool ExtraSlots::HasReservedSlot() const {
    return std::ranges::any_of(_slots, [](const auto& slot) { return slot->Locked(); });
}

void ExtraSlots::UpdateExtraSlotsOnLevelLoad() {
    UpdateSlotCount();
    ResetBoostSlots();
    ResetSlots();
}

void ExtraSlots::OnBoost(BoostType boost) {
    if (boost == BoostType::ExtraHole)
        AddBoostSlot();
}

void ExtraSlots::OnKeepPlaying(std::string_view) {
    AddBonusSlots();
}

void ExtraSlots::AddBoostSlot() {
    const bool hasRoom = _boostSlotCount < MostBoostSlots;
    if (hasRoom) {
        // Opening the last booster hole also locks the booster. A boost beyond that changes
        // nothing and is answered with false.
        if (++_boostSlotCount == MostBoostSlots)
            GameManager::SendGameLockBooster(BoosterId::BoosterExtraHole, true);
        UpdateBoostSlotsOffset();
    }
    GameManager::SendBoosterResponse(BoosterId::BoosterExtraHole, hasRoom);
}

void ExtraSlots::AddBonusSlots() {
    _bonusSlots = std::min(_bonusSlots + BonusSlotsPerKeepPlaying, MostBonusSlots);
    UpdateSlotCount();
}

bool ExtraSlots::CanAddBonusSlots() const {
    // Compares slot counts, not bonuses: in a row of 7 with 5 own and 2 bonus slots, a higher
    // bonus still gives 7, so the answer is false.
    return SlotCountWith(std::min(_bonusSlots + BonusSlotsPerKeepPlaying, MostBonusSlots)) > _slotCount;
}

void ExtraSlots::UpdateSlotCount() {
    _slotCount = SlotCountWith(_bonusSlots);
    SetSlotsByOffset();
}

int ExtraSlots::SlotCountWith(int bonusSlots) const {
    const Ref<LevelManager> levels = LevelManager::Instance();
    const int ownCount = levels ? levels->GetCurrentSlotCount() : 1;
    const int rowLength = static_cast<int>(SlotList().size());
    // The row's length is the limit: 5 own slots and 4 bonus slots in a row of 7 give 7.
    return std::clamp(std::min(ownCount, rowLength) + bonusSlots, 0, rowLength);
}

void ExtraSlots::SetSlotsByOffset() {
    for (int i = 0; const Ref<ScrewExtraHole>& slot : SlotList()) {
        // Only open slots are placed, centred among themselves: three stand at -130, 0 and 130.
        if (i < _slotCount)
            SetLocalX(slot->Object(), CentredRowX(i, _slotCount, SlotOffset));
        // The index moves on here, so the placing above must come first.
        slot->SetEnableState(i++ < _slotCount);
    }
    UpdateBoostSlotsOffset();
}

void ExtraSlots::UpdateBoostSlotsOffset() {
    // An index equal to the count is one step past the last slot: with three open slots it gives
    // 260, next to the one at 130.
    const float beyondRow = CentredRowX(_slotCount, _slotCount, SlotOffset);
    BoostHole1().Object().SetLocalPosition({beyondRow, 0, 0});
    BoostHole2().Object().SetLocalPosition({-beyondRow, 0, 0});
    BoostHole1().SetEnableState(_boostSlotCount > 0);
    BoostHole2().SetEnableState(_boostSlotCount > 1);
}

void ExtraSlots::ResetSlots() {
    for (const Ref<ScrewExtraHole>& slot : SlotList())
        slot->FullSlotReset();
}

void ExtraSlots::ResetBoostSlots() {
    _boostSlotCount = 0;
    BoostHole1().FullSlotReset();
    BoostHole2().FullSlotReset();
    UpdateBoostSlotsOffset();
}

} // namespace pindra::gameplay
