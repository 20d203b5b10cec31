/*
 * Offers a product on the level that follows a win with a booster. Booster use is first noted in
 * memory for the current attempt, and HandleCompletedLevel turns it into a saved level number,
 * which TryGetOfferOrHandleCounters compares with the level before the present one.
 */
#include "monetisation/offers/OffersEnterLevel.h"

#include "framework/messages/MessageManager.h"
#include "gameplay/flow/BoosterMessages.h"
#include "gameplay/flow/LevelMessages.h"

namespace pindra::monetisation {

using namespace gameplay;

void OffersEnterLevel::DoInitialize() {
    RegisterHandler<MessageUseBoosterResponse>(WhileInitialized(), [this](const MessageUseBoosterResponse& response) {
        if (response.isUsed)
            _usedBoosterOnLevelNumber = LevelNumber();
    });

    // Unloading wipes the note as well, so a win has to be handled before it.
    const auto forgetBooster = [this](const auto&) { _usedBoosterOnLevelNumber = 0; };
    RegisterHandler<MessageGameLevelRestartCompleted>(WhileInitialized(), forgetBooster);
    RegisterHandler<MessageRequestGameLevelUnLoad>(WhileInitialized(), forgetBooster);
}

void OffersEnterLevel::HandleCompletedLevel(int completedLevelNumber) {
    if (completedLevelNumber == _usedBoosterOnLevelNumber)
        Data().OffersUsedBoosterToWinLevelNumber.SetValue(completedLevelNumber);
}

std::optional<Offer> OffersEnterLevel::TryGetOfferOrHandleCounters() {
    const std::int64_t level = LevelNumber();
    const int lastSeen = Data().OffersEnterLevelLastSeenOnLevelNumber.Value();
    // With an interval of 5 and an offer last seen on level 20, levels 21 to 24 are too soon and
    // 25 is not.
    const bool isTooSoon = lastSeen != 0 && level - lastSeen < Config().RequiredLevelsInterval;
    const bool isAfterBoostedWin = level - 1 == Data().OffersUsedBoosterToWinLevelNumber.Value();
    if (!IsReady() || isTooSoon || !isAfterBoostedWin || IsOffersBlocked())
        return std::nullopt;

    std::optional<Offer> offer = TryTakeNextOffer(Data().OffersEnterLevelPoolIndex);
    if (offer)
        Data().OffersEnterLevelLastSeenOnLevelNumber.SetValue(LevelNumber());
    return offer;
}

} // namespace pindra::monetisation
