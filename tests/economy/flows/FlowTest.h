#pragma once

#include "economy/app/EconomicsApp.h"
#include "game_support/GameTest.h"

namespace pindra::tests {

// The whole game with the playthroughs' trial level under every number: the holes 0 to 8 in order win it, and 3 and 4
// lose it.
class FlowTest : public GameTest {
protected:
    FlowTest();
    ~FlowTest() override { Quit(); }

    // Changes config/economy.json for the next start: `SetConfig("/LivesConfig/MaxLivesCount", 3)`.
    void SetConfig(const std::string& pointer, const Json& value) const;

    // Each begins a run as a new installation with that level number.
    void StartOnMainScreen(int levelNumber, const PreferenceMap& more = {});
    void StartInLevel(int levelNumber, const PreferenceMap& more = {});

    // With a score of 2, just short of the first reward. The streak begins at level 12.
    void StartInLevelWithStreak();

    // The first plays up to the screw that decides the level; the second leaves that one in the air.
    void PrepareLastScrew(bool isWinning);
    void TapLastScrew(bool isWinning);

    static economy::EconomicsApp& App();
    static int Lives();
    static int Coins();
    static int LevelNumber();
    static bool IsBannerShown();
    int CountEvents(std::string_view name) const;

private:
    TemporaryFolder _folder;
    int _installations = 0;
};

} // namespace pindra::tests
