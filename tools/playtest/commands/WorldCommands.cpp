/*
 * Controls the surroundings of the game: passing time, the wall clock, the focus and the network.
 * Only `wait` runs frames; the others change a setting that the game meets when a later command
 * runs it.
 */
#include "engine/core/WallClock.h"
#include "playtest/Command.h"
#include "services/Network.h"

#include <nlohmann/json.hpp>

namespace pindra::playtest {
namespace {

// Counted in frames of the host, not in real time, and cut short if the game quits.
void WaitFor(Driver& driver, const Arguments& arguments, Json&) {
    driver.RunFor(arguments.Duration(0));
}

void MoveClock(Driver&, const Arguments& arguments, Json& answer) {
    // Read with `Number`, as `Duration` refuses the negative values that move the clock back.
    WallClock::Move(Seconds(arguments.Number(0)));
    answer["now"] = WallClock::Now().ToIsoString();
}

void SetFocus(Driver& driver, const Arguments& arguments, Json&) {
    driver.Host().SetFocused(arguments.Switch(0));
}

void SetNetwork(Driver&, const Arguments& arguments, Json&) {
    services::Network::SetReachable(arguments.Switch(0));
}

} // namespace

std::vector<Command> WorldCommands() {
    return {
        {"wait S", "runs S seconds", WaitFor},
        {"clock S", "moves the wall clock by S seconds, which may be negative", MoveClock},
        {"focus on|off", "gives the game the focus, or takes it", SetFocus},
        {"network on|off", "connects or disconnects the device", SetNetwork},
    };
}

} // namespace pindra::playtest
