/*
 * Keeps the booster counts in the save model and judges from config, level number and wallet what
 * the player can use. `Load` has to run first, since counts and announced unlocks are read from
 * the model that it fetches. Each change of a count goes through that model, which sends the
 * message that the views listen to.
 */
#include "economy/boosters/BoostersService.h"

#include "economy/coins/CoinsService.h"
#include "economy/config/EconomicsConfig.h"
#include "economy/progress/ProgressLevelService.h"
#include "engine/core/Saturate.h"

namespace pindra::economy {

void BoostersService::Load(const SaveLoadService& saveLoadService) {
    _model = saveLoadService.GetSaveModel<SaveModelBoosters>();
    _model->TryFillBoostersFromConfig(BoostersList());
}

const std::vector<BoosterEntryConfig>& BoostersService::BoostersList() const {
    return EconomicsConfig::Current().BoostersConfig.BoostersList;
}

const BoosterEntryConfig* BoostersService::GetBoosterConfig(std::string_view boosterId) const {
    return EconomicsConfig::Current().BoostersConfig.Find(boosterId);
}

int BoostersService::AddBooster(std::string_view boosterId, unsigned value) {
    const int before = GetBoosterCount(boosterId);
    _model->SetBoosterCount(boosterId, SaturatingAdd(before, value));
    return before;
}

// `value` is unsigned, so a plain `2 - 5` here would wrap to a huge number instead of stopping at
// nothing left.
void BoostersService::RemoveBooster(std::string_view boosterId, unsigned value) {
    _model->SetBoosterCount(boosterId, SubtractToZero(GetBoosterCount(boosterId), value));
}

// The level has to match exactly: a booster available from level 9 is returned on level 9 while
// the last seen unlock is 5, but not on level 10.
std::optional<std::string> BoostersService::TryGetUnlockedBooster(int levelNumber) const {
    const auto booster = std::ranges::find(BoostersList(), levelNumber, &BoosterEntryConfig::AvailableFromLevelNumber);
    if (HasSeenBoosterUnlock(levelNumber) || booster == BoostersList().end())
        return std::nullopt;
    return booster->BoosterId;
}

// One number stands for all earlier levels: 9 means that the unlocks of levels 1 to 9 count as
// seen.
bool BoostersService::HasSeenBoosterUnlock(int levelNumber) const {
    return _model->Data().LastSeenBoosterUnlockOnLevelNumber.Value() >= levelNumber;
}

void BoostersService::SetLastSeenBoosterUnlockOnLevelNumber(int levelNumber, std::string_view boosterId) {
    // Stored before the event, so that a listener which asks `HasSeenBoosterUnlock` already gets
    // true.
    _model->Data().LastSeenBoosterUnlockOnLevelNumber.SetValue(levelNumber);
    EventLastSeenBoosterUnlockOnLevelNumberUpdated.Raise(boosterId);
}

bool BoostersService::IsBoosterAvailable(const BoosterEntryConfig& booster) const {
    return ResolveService<ProgressLevelService>().LevelNumber() >= booster.AvailableFromLevelNumber;
}

bool BoostersService::IsWaitingOnStartForAvailability(const BoosterEntryConfig& booster) const {
    const int levelNumber = ResolveService<ProgressLevelService>().LevelNumber();
    return booster.IsWaitForAvailabilityMessageOnLevel && levelNumber == booster.AvailableFromLevelNumber &&
           !HasSeenBoosterUnlock(levelNumber);
}

// With 250 coins, 160 spent first and a price of 100, 90 are left, so only an owned booster
// counts. A purchase that would add none doesn't count either.
bool BoostersService::IsBoosterAtHand(std::string_view boosterId, int coinsSpentFirst) const {
    const BoosterEntryConfig* const booster = GetBoosterConfig(boosterId);
    const int levelNumber = ResolveService<ProgressLevelService>().LevelNumber();
    if (!booster || levelNumber < EconomicsConfig::Current().BoostersConfig.MinLevelNumberToShowBoostersContent ||
        !IsBoosterAvailable(*booster) || IsWaitingOnStartForAvailability(*booster))
        return false;
    const int coinsLeft = ResolveService<CoinsService>().Coins() - coinsSpentFirst;
    return GetBoosterCount(boosterId) > 0 || (booster->CountToAcquire > 0 && coinsLeft >= booster->CostInCoins);
}

} // namespace pindra::economy
