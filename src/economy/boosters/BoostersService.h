#pragma once

#include "economy/boosters/SaveDataBoosters.h"
#include "framework/saves/SaveLoadService.h"

namespace pindra::economy {

// How many of each booster the player owns, which are available on the current level, and which unlocks were announced.
class BoostersService final : public Trackable, public IService {
public:
    // With the booster's id.
    Event<std::string_view> EventLastSeenBoosterUnlockOnLevelNumberUpdated;

    void Load(const SaveLoadService& saveLoadService);

    const std::vector<BoosterEntryConfig>& BoostersList() const;

    // Null for an id that is not listed.
    const BoosterEntryConfig* GetBoosterConfig(std::string_view boosterId) const;

    int GetBoosterCount(std::string_view boosterId) const { return _model->GetBoosterCount(boosterId); }

    // Gives the count before.
    int AddBooster(std::string_view boosterId, unsigned value);
    void RemoveBooster(std::string_view boosterId, unsigned value);

    // The booster whose unlock is still to be announced on this level. A level announces only its first.
    std::optional<std::string> TryGetUnlockedBooster(int levelNumber) const;
    bool HasSeenBoosterUnlock(int levelNumber) const;
    void SetLastSeenBoosterUnlockOnLevelNumber(int levelNumber, std::string_view boosterId);

    bool IsBoosterAvailable(const BoosterEntryConfig& booster) const;
    bool IsWaitingOnStartForAvailability(const BoosterEntryConfig& booster) const;

    // Whether the player could use the booster on this level now: the bar shows it unlocked, and he owns one or could
    // buy one with the coins that are left once `coinsSpentFirst` are spent.
    bool IsBoosterAtHand(std::string_view boosterId, int coinsSpentFirst) const;

private:
    Ref<SaveModelBoosters> _model;
};

} // namespace pindra::economy
