#pragma once

// Booster traffic between the puzzle and the economy. The ids are those of `BoosterId`.

#include <string>

namespace pindra::gameplay {

struct MessageUseBoosterRequest {
    std::string boosterId;
};

// The economy spends one booster for each answer with `isUsed`. The hammer answers only once it has struck or been
// put away.
struct MessageUseBoosterResponse {
    std::string boosterId;
    bool isUsed = true;
};

// Locks or unlocks a button of the booster bar.
struct MessageGameLockBooster {
    std::string boosterId;
    bool isLocked = false;
};

struct MessageBoosterIsAvailableOnLevel {
    std::string boosterId;
};

struct MessageBoosterUnlocked {
    std::string boosterId;
};

} // namespace pindra::gameplay
