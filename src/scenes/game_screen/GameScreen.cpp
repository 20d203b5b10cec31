#include "scenes/game_screen/GameScreen.h"

#include "economy/app/PanelNames.h"
#include "economy/game_screen/UIGameScreen.h"
#include "gameplay/stage/PuzzleStage.h"
#include "scenes/boosters/BoosterBar.h"
#include "scenes/theme/Theme.h"

namespace pindra::scenes {

using namespace economy;
using namespace gameplay::StageLayout;

ScreenTemplate DeclareGameScreen() {
    return DeclareScreen(ScreenName::GameScreen, std::nullopt, [](const ScreenFrame& screen) {
        const auto top = AddGroup(screen.safe, "Top").Place(Placement::TopBand(TopReserve));
        AddBoosterBar(screen.safe).Place(Placement::BottomBand(BoosterBarHeight, {.bottom = BannerHeight}));

        screen.WithView<UIGameScreen>({
            .buttonRestart = AddRoundButton(top, "Restart", "ui/restart").At(Anchor::Left, {Sizes::Margin, 0}),
            .buttonPause = AddRoundButton(top, "Pause", "ui/pause").At(Anchor::Right, {-Sizes::Margin, 0}),
        });
    });
}

} // namespace pindra::scenes
