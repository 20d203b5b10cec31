#pragma once

#include "economy/app/EconomicsApp.h"
#include "economy/app/PanelNames.h"
#include "economy/coins/CoinsService.h"
#include "engine/ui/Inspection.h"
#include "framework/ui/UI.h"
#include "game_support/GameTest.h"

namespace pindra::tests {

using namespace economy;
using testing::AllOf;
using testing::IsSupersetOf;
using testing::Not;

// The whole game, for a player who has consented before and has 100 coins.
class ViewTest : public GameTest {
protected:
    // The first levels start at once. From the third on, the main screen opens.
    void StartAt(int levelNumber, PreferenceMap preferences = {}) {
        preferences.insert({{"VosselGDPR", 1}, {"LevelNumber", levelNumber}});
        options.run.initialPreferences = std::move(preferences);
        Play(levelNumber < 3 ? "until GameScreen" : "until MainScreen; wait 0.5");
    }

    // Taps, without the pause that `press` makes afterwards.
    void TapOn(std::string_view button) { Driver().Tap(Inspection::PointOnButton(button).value()); }

    static std::vector<std::string> Texts() { return Inspection::VisibleTexts(); }
    static std::vector<std::string> Buttons() { return Inspection::ReachableButtons(); }
    static int Coins() { return ResolveService<CoinsService>().Coins(); }
};

} // namespace pindra::tests
