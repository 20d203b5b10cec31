#include "economy/flows/FlowTest.h"
#include "engine/ui/Inspection.h"

namespace pindra::tests {
namespace {

class MonkeyTest : public FlowTest {
protected:
    // As a player would who turns down every offer and waits for a life when there is none.
    bool FindWayToALevel() {
        constexpr std::array Preferred{"AdClose", "StoreCancel",   "Get",  "Leave",          "Close",
                                       "GiveUp",  "RegularReward", "Play", "OpenMainScreen", "TabMain"};
        for (int step = 0; step < 40; ++step) {
            Play("clock 600; wait 1");
            const auto buttons = Inspection::ReachableButtons();
            if (std::ranges::count(buttons, "Pause") > 0)
                return State()["puzzle"]["result"].is_null();
            if (const auto button = std::ranges::find_first_of(Preferred, buttons); button != Preferred.end())
                Play(fmt::format("press {}", *button));
        }
        return false;
    }
};

TEST_F(MonkeyTest, WhateverWasTappedALevelCanBeReached) {
    for (const int levelNumber : {3, 9, 14}) {
        SCOPED_TRACE(levelNumber);
        options.run.seed = levelNumber;
        StartOnMainScreen(levelNumber);
        for (int round = 0; round < 3; ++round) {
            Play("monkey 100");
            ASSERT_TRUE(FindWayToALevel()) << State()["screen"] << State()["popups"];
        }
    }

    // A cancelled purchase is a warning, not an error: the destructor finds none.
}

} // namespace
} // namespace pindra::tests
