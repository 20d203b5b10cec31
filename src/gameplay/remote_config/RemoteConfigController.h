#pragma once

#include "engine/core/Event.h"

#include <string>
#include <string_view>

namespace pindra::gameplay {

// The remote keys that the game reads.
namespace RemoteConfigModel {

inline constexpr std::string_view AbGroupKey = "AbTestGroup";
inline constexpr std::string_view AbTestNameKey = "AbTestName";
inline constexpr std::string_view LevelsSetKey = "new_lvl";
inline constexpr std::string_view InterstitialDelayKey = "new_inter_timer";

} // namespace RemoteConfigModel

// The game's one bridge to remote configuration. For as long as it exists it answers the requests of
// RemoteConfigMessages.h with the values of that moment, and it announces the A/B test when remote values arrive.
class RemoteConfigController final : public Trackable {
public:
    RemoteConfigController();

    // For values that arrived before this object was made.
    void ProcessRemoteConfigReceivedEarly() { OnRemoteConfigReceived(); }

    static std::string GetString(std::string_view key);
    static bool GetBool(std::string_view key);
    static double GetDouble(std::string_view key);

    // A value beyond the range of an int reads as the nearest one within it.
    static int GetInt(std::string_view key);

private:
    void OnRemoteConfigReceived();

    Subscription _valuesArrive;
};

} // namespace pindra::gameplay
