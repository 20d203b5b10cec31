/*
 * Assembles the scene from three children in turn: the application root, the puzzle and the
 * interface. `MainSceneParts::Load` does its reading up front, and `BuildMainScene` takes the
 * result by const reference. The interface is one canvas object with the banners, the bottom bar,
 * the popup layer and the `UI` component, which gets its screens as templates and its popups as
 * objects that are already built.
 */
#include "scenes/main/MainScene.h"

#include "economy/app/PanelNames.h"
#include "engine/ui/Canvas.h"
#include "scenes/ads/HouseBanner.h"
#include "scenes/boosters/BoosterPopups.h"
#include "scenes/common/NoticePopups.h"
#include "scenes/game_screen/GameScreen.h"
#include "scenes/lives/LivesPopups.h"
#include "scenes/loading/LoadingScreens.h"
#include "scenes/lose/LosePopup.h"
#include "scenes/main_screen/BottomBar.h"
#include "scenes/main_screen/MainScreen.h"
#include "scenes/meta/MetaScreen.h"
#include "scenes/offers/OfferViews.h"
#include "scenes/progress/ProgressPopups.h"
#include "scenes/puzzle/PuzzleScene.h"
#include "scenes/rewards/RewardPopup.h"
#include "scenes/settings/SettingsPopup.h"
#include "scenes/store/StoreViews.h"
#include "scenes/theme/Theme.h"
#include "scenes/win/WinScreen.h"
#include "scenes/win_streak/WinStreakViews.h"

namespace pindra::scenes {

namespace {

std::vector<ScreenTemplate> DeclareScreens() {
    return {
        DeclarePreLoadingScreen(), DeclareLoadingScreen(), DeclareGameScreen(),  DeclareMetaLocationsScreen(),
        DeclareMainScreen(),       DeclareWinScreen(),     DeclareStoreScreen(), DeclareWinStreakScreen(),
    };
}

// A braced list is evaluated from left to right, so the popups are added to the layer in the order
// written here.
std::vector<Ref<UIPopup>> AddPopups(SceneObject& popups) {
    return {
        AddSettingsPopup(popups),
        AddLosePopup(popups),
        AddLoseLivePopup(popups),
        AddOutOfLivesPopup(popups),
        AddDifficultLevelPopup(popups),
        AddProgressFeatureUnlockedPopup(popups),
        AddAcquireSingleRewardPopup(popups),
        AddAcquireBoosterPopup(popups),
        AddBoosterUnlockedPopup(popups),
        AddStorePopup(popups),
        AddMainDailyOfferPopup(popups),
        AddMainPermanentOfferPopup(popups),
        AddEnterLevelOfferPopup(popups),
        AddLoseWinStreakProgressPopup(popups),
        AddWinStreakRewardPopup(popups),
        AddMessagePopup(popups),
        AddLoadingPopup(popups),
    };
}

// What stays over several screens is created before the services are loaded.
void BuildInterface(SceneObject& canvas) {
    canvas.AddComponent<Canvas>(CanvasOptions{.sortingOrder = SortingOrders::Screens});
    AddBannerAds(canvas);
    AddBottomBar(canvas);
    AddNotSavingBanner(canvas);
    // The arguments are complete before `UI` is constructed, so it starts with all its popups in
    // place. Their layer is created after the banners and the bar.
    canvas.AddComponent<UI>(UI::Parts{.initScreenId = economy::ScreenName::PreLoadingScreen,
                                      .screenTemplates = DeclareScreens(),
                                      .popups = AddPopups(AddPopupLayer(canvas))});
}

} // namespace

MainSceneParts MainSceneParts::Load() {
    // Members are initialised in order: if the application's parts throw, the level sets are not
    // read.
    return {.app = AppRootParts::Load(), .levels = ReadLevelSets()};
}

void BuildMainScene(SceneObject& scene, const MainSceneParts& parts) {
    BuildAppRoot(scene.CreateChild("App"), parts.app);

    // The haptics go on the same object as the puzzle, once that is built.
    SceneObject& puzzle = scene.CreateChild("Puzzle");
    BuildPuzzle(puzzle, parts.levels);
    AddBoardHaptics(puzzle);

    BuildInterface(scene.CreateChild("UI"));
}

} // namespace pindra::scenes
