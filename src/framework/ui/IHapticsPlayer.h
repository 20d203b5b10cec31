#pragma once

#include "framework/locator/ServiceLocator.h"

#include <string_view>

namespace pindra::framework {

// How widgets reach the haptics service, which registers itself under this type too.
class IHapticsPlayer {
public:
    virtual ~IHapticsPlayer() = default;
    virtual void Play(std::string_view placeId) = 0;
};

// Does nothing while no player is registered.
inline void PlayHaptic(std::string_view placeId) {
    if (IHapticsPlayer* const player = FindService<IHapticsPlayer>())
        player->Play(placeId);
}

} // namespace pindra::framework
