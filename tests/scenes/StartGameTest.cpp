#include "engine/scene/Scenes.h"
#include "framework/logging/VosselLog.h"
#include "game_support/GameTest.h"

namespace pindra::tests {

using StartGameTest = GameTest;

// The logger's marker is made once, before the first scene, and outlives the scenes that follow.
TEST_F(StartGameTest, TheLoggerLeavesOneMarkerForTheWholeRun) {
    options.run.initialPreferences = {{"VosselGDPR", 1}};
    const auto markers = [] { return Scenes::Persistent().GetComponentsInChildren<framework::VosselLog>(); };
    Driver();
    ASSERT_THAT(markers(), testing::SizeIs(1));
    EXPECT_EQ(markers()[0]->Object().Name(), "VosselLog [Created in runtime]");

    Play("until GameScreen");
    EXPECT_THAT(markers(), testing::SizeIs(1));
}

} // namespace pindra::tests
