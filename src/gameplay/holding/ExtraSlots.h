#pragma once

#include "engine/core/RunLocal.h"
#include "gameplay/holding/ScrewExtraHole.h"

#include <span>
#include <string_view>
#include <vector>

namespace pindra::gameplay {

// The row in which screws wait for their box. A level opens some of its slots and keep playing opens more; the
// extra-hole booster adds one at the right end, and then one at the left.
class ExtraSlots final : public Component, public HasInstance<ExtraSlots> {
public:
    using Slots = std::span<const Ref<ScrewExtraHole>>;

    struct Parts {
        std::vector<Ref<ScrewExtraHole>> extraSlots;
        Ref<ScrewExtraHole> boostHole1;
        Ref<ScrewExtraHole> boostHole2;
    };

    // Between the centres of neighbours, in canvas units.
    static constexpr float SlotOffset = 130;

    explicit ExtraSlots(const Parts& parts);

    // Enabled or not, from left to right, which is also the order in which they fill and empty.
    Slots AllSlots() const { return _slots; }
    Slots SlotList() const { return AllSlots().subspan(1, _slots.size() - 2); }
    ScrewExtraHole& BoostHole1() const { return *_slots.back(); }
    ScrewExtraHole& BoostHole2() const { return *_slots.front(); }

    // Null when there is none.
    ScrewExtraHole* GetEmptySlot() const { return GetEmptySlotWithException(nullptr); }
    ScrewExtraHole* GetEmptySlotWithException(const IScrewHole* exception) const;
    int GetEmptySlotCount() const;

    // Whether a screw is flying to one of them.
    bool HasReservedSlot() const;

    // Takes effect when the slots are next counted.
    void ResetBonusSlots() { _bonusSlots = 0; }

    // Whether keep playing would open another slot of the row: it stops at a limit, and at the row's end.
    bool CanAddBonusSlots() const;

    // Whether an extra hole would open another slot on this level.
    bool CanAddBoostSlot() const { return _boostSlotCount < MostBoostSlots; }

private:
    static constexpr int BonusSlotsPerKeepPlaying = 2;
    static constexpr int MostBonusSlots = 4;
    static constexpr int MostBoostSlots = 2;

    void OnCreate() override;
    void OnEnable() override;
    void UpdateExtraSlotsOnLevelLoad();
    void OnBoost(BoostType boost);
    void OnKeepPlaying(std::string_view reason);

    void AddBoostSlot();
    void AddBonusSlots();
    void UpdateSlotCount();
    int SlotCountWith(int bonusSlots) const;
    void SetSlotsByOffset();
    void UpdateBoostSlotsOffset();
    void ResetSlots();
    void ResetBoostSlots();

    std::vector<Ref<ScrewExtraHole>> _slots;
    int _bonusSlots = 0;
    int _slotCount = GameSettings::DefaultFreeSlotsCount;
    int _boostSlotCount = 0;
};

} // namespace pindra::gameplay
