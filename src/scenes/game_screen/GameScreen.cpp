/*
 * Lays out what surrounds the puzzle during a level: the title with its difficulty tag and two
 * round buttons above, the boosters below. The code here only builds nodes and hands them to
 * widgets and to the view, which fill them and react to them later. The restart button goes to two
 * of these, the view that handles its press and the widget that changes the top bar for certain
 * popups, so it is made before both.
 */
#include "scenes/game_screen/GameScreen.h"

#include "economy/app/PanelNames.h"
#include "economy/game_screen/UIGameScreen.h"
#include "economy/progress/UIWidgetLevelDifficulty.h"
#include "economy/progress/UIWidgetLevelNumber.h"
#include "framework/ui/widgets/PopupWidgets.h"
#include "gameplay/stage/PuzzleStage.h"
#include "scenes/boosters/BoosterBar.h"
#include "scenes/common/Counters.h"
#include "scenes/progress/DifficultyLooks.h"
#include "scenes/theme/Theme.h"

namespace pindra::scenes {

using namespace economy;
using namespace gameplay::StageLayout;

namespace {

// Starts hidden, so no tag shows until the difficulty widget picks one. It fits its contents, so a
// longer name makes a wider tag.
Node<> AddDifficultyTag(SceneObject& parent, const DifficultyLook& look) {
    const auto tag = AddRow(parent, {.spacing = 8, .padding = Insets::Symmetric(24, 6), .fit = Fit::Both});
    AddRounded(tag, look.tone.base, 28);
    AddIcon(tag, look.icon, 46);
    AddText(tag, look.name, TextStyles::Outlined(34, look.tone.dark));
    return tag.Hidden();
}

void AddLevelTitle(SceneObject& parent) {
    const auto title = AddColumn(parent, 0.0f);
    // Narrow enough that the coins, shown over it with a popup, never cover it.
    const auto number = AddLabel(title, TextStyles::Title).Width(TopBarClearWidth);
    number.With<UIWidgetLevelNumber>(number, LocalizedString{"game.level"});

    // Only two difficulties have a tag; for any other level the number stands alone.
    title.With<UIWidgetLevelDifficulty>(UIWidgetLevelDifficulty::Parts{
        .listDifficultyHard = {AddDifficultyTag(title, DifficultyLooks::Hard)},
        .listDifficultyVeryHard = {AddDifficultyTag(title, DifficultyLooks::VeryHard)},
        .isSetCurrentLevelOnEnable = true,
    });
}

} // namespace

ScreenTemplate DeclareGameScreen() {
    // No backdrop, so that the puzzle shows through.
    return DeclareScreen(ScreenName::GameScreen, std::nullopt, [](const ScreenFrame& screen) {
        const auto top = AddGroup(screen.safe, "Top").Place(Placement::TopBand(TopReserve));
        AddLevelTitle(top);
        // Raised by the height of the banner, which would otherwise cover the boosters.
        AddBoosterBar(screen.safe).Place(Placement::BottomBand(BoosterBarHeight, {.bottom = BannerHeight}));

        const auto restart = AddRoundButton(top, "Restart", "ui/restart").At(Anchor::Left, {Sizes::Margin, 0});
        // The popups over a level that show the coins, which stand where this button does.
        top.With<UIWidgetChangeContentOnPopupOpen>(UIWidgetChangeContentOnPopupOpen::Parts{
            .contentList = {restart},
            .popupNameList = {PopupName::LosePopup, PopupName::AcquireBoosterPopup, PopupName::OutOfLivesPopup,
                              PopupName::AcquireSingleRewardPopup},
        });

        screen.WithView<UIGameScreen>({
            .buttonRestart = restart,
            .buttonPause = AddRoundButton(top, "Pause", "ui/pause").At(Anchor::Right, {-Sizes::Margin, 0}),
        });
    });
}

} // namespace pindra::scenes
