#pragma once

#include "engine/assets/Localization.h"
#include "engine/render/Sprite.h"

#include <boost/describe.hpp>

#include <array>
#include <vector>

namespace pindra::economy {

struct BoosterEntryConfig {
    static constexpr std::array RequiredFields{"BoosterId"};
    void Validate(const JsonField& at) const;

    std::string BoosterId;

    // Given when the saved record does not know the booster yet.
    int InitialCount = 0;

    // Its unlock is announced on exactly this level.
    int AvailableFromLevelNumber = 0;

    // On that level it stays locked until the puzzle sends `MessageBoosterIsAvailableOnLevel`, at the first moment that
    // it would have helped: the extra hole when a tapped screw has to wait in the row and leaves room there, the double
    // toolbox when such a screw belongs in the next box, the hammer when a tap is refused while the row has room. If
    // that moment never comes, the booster is available from the next level on, without its unlock grant.
    bool IsWaitForAvailabilityMessageOnLevel = false;

    unsigned CountToAddOnUnlock = 1;

    // One purchase, for coins or for an ad.
    int CostInCoins = 0;
    unsigned CountToAcquire = 1;

    Sprite IconSmall;
    Sprite IconBig;
    Sprite IconStore;
    LocalizedString Title;
    LocalizedString Description;
};
BOOST_DESCRIBE_STRUCT(BoosterEntryConfig, (),
                      (BoosterId, InitialCount, AvailableFromLevelNumber, IsWaitForAvailabilityMessageOnLevel,
                       CountToAddOnUnlock, CostInCoins, CountToAcquire, IconSmall, IconBig, IconStore, Title,
                       Description))

struct BoostersConfig {
    // Null for an id that is not listed.
    const BoosterEntryConfig* Find(std::string_view boosterId) const;

    int MinLevelNumberToShowBoostersContent = 2;

    // In the order in which they are shown.
    std::vector<BoosterEntryConfig> BoostersList;
};
BOOST_DESCRIBE_STRUCT(BoostersConfig, (), (MinLevelNumberToShowBoostersContent, BoostersList))

// Boosters as the content of a reward or a product.
struct BoosterCountConfig {
    static constexpr std::array RequiredFields{"BoosterId"};
    void Validate(const JsonField& at) const { at["Count"].Require(Count >= 0, "0 or more"); }

    std::string BoosterId;
    int Count = 0;
};
BOOST_DESCRIBE_STRUCT(BoosterCountConfig, (), (BoosterId, Count))

} // namespace pindra::economy
