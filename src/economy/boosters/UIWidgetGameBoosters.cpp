/*
 * Builds the booster bar from the config and keeps its buttons current while it is enabled. Count
 * messages, lock messages from the puzzle and announced unlocks each reach the entries with the
 * matching id through `EntriesOf`. A second widget shows or hides booster content by level.
 */
#include "economy/boosters/UIWidgetGameBoosters.h"

#include "economy/boosters/BoostersService.h"
#include "economy/config/EconomicsConfig.h"
#include "economy/progress/ProgressLevelService.h"
#include "framework/messages/MessageManager.h"
#include "framework/scene/TransformExtensions.h"
#include "gameplay/flow/BoosterMessages.h"

namespace pindra::economy {

// The view is lazy: it holds `boosterId` and refers to the list, so use it at once and don't
// change the list meanwhile. The return type is deduced, so this definition has to stay above its
// callers.
auto UIWidgetGameBoosters::EntriesOf(std::string_view boosterId) const {
    return _cachedBoosterWidgets |
           std::views::filter([boosterId](const auto& entry) { return entry->BoosterId() == boosterId; });
}

void UIWidgetGameBoosters::OnEnable() {
    BuildEntries();

    RegisterHandler<MessageBoosterCountUpdated>(WhileEnabled(), [this](const auto& message) {
        for (const auto& entry : EntriesOf(message.boosterId))
            entry->SetCount(message.count);
    });
    RegisterHandler<gameplay::MessageGameLockBooster>(
        WhileEnabled(), [this](const auto& message) { LockInGame(message.boosterId, message.isLocked); });
    // An announced unlock ends the lock that `BuildEntries` set on a booster that was waiting.
    ResolveService<BoostersService>().EventLastSeenBoosterUnlockOnLevelNumberUpdated.Subscribe(
        WhileEnabled(), [this](std::string_view boosterId) { LockInGame(boosterId, false); });
}

void UIWidgetGameBoosters::OnDisable() {
    // The list is emptied first, so that it holds no entries whose objects are gone.
    _cachedBoosterWidgets.clear();
    TransformExtensions::RemoveAllChildren(_parts.parentBoosters);
}

void UIWidgetGameBoosters::BuildEntries() {
    const BoostersService& boosters = ResolveService<BoostersService>();
    _parts.parentBoosters->SetActive(true);

    for (const BoosterEntryConfig& booster : boosters.BoostersList()) {
        auto& entry = _parts.parentBoosters->Instantiate(booster.BoosterId, _parts.viewObjectBoosterEntry)
                          .RequireComponent<UIWidgetGameBoosterEntry>();
        entry.UpdateView(booster.BoosterId, boosters.IsBoosterAvailable(booster),
                         boosters.GetBoosterCount(booster.BoosterId), booster.IconSmall);
        entry.SetAvailableFromLevelNumber(booster.AvailableFromLevelNumber);
        // Has to follow `UpdateView`, as `LockInGame` ignores an entry that isn't available. A
        // waiting booster from level 7 starts locked on level 7 until its unlock is seen, and open
        // on level 8.
        entry.LockInGame(boosters.IsWaitingOnStartForAvailability(booster));
        _cachedBoosterWidgets.emplace_back(entry);
    }
}

void UIWidgetGameBoosters::LockInGame(std::string_view boosterId, bool isLocked) const {
    for (const auto& entry : EntriesOf(boosterId))
        entry->LockInGame(isLocked);
}

void UIWidgetShowBoostersContentByLevelNumber::OnEnable() {
    // Read once per enable. With the default of 2, level 1 hides the content and level 2 shows it.
    _boostersContent->SetActive(ResolveService<ProgressLevelService>().LevelNumber() >=
                                EconomicsConfig::Current().BoostersConfig.MinLevelNumberToShowBoostersContent);
}

} // namespace pindra::economy
