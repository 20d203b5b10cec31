/*
 * Builds a drawer of debug tools for each of three screens. A drawer is a container with a handle
 * and a closed column of content, which the handle opens. A condition checked on each frame shows
 * the container only on its own screen and only with no popup open. The rest of the code fills the
 * drawers with panels and sample data.
 */
#include "scenes/debug/ScreenTools.h"

#include "economy/app/AppDebug.h"
#include "economy/app/PanelNames.h"
#include "economy/rewards/UIDebugMainScreenRewards.h"
#include "framework/ui/UI.h"
#include "framework/ui/widgets/ObjectWidgets.h"
#include "meta/debug/MetaLocationsDebug.h"
#include "monetisation/offers/UIDebugMainScreenOffers.h"
#include "monetisation/win_streak/UIDebugMainScreenWinStreak.h"
#include "scenes/debug/ShownWhile.h"

namespace pindra::scenes {

using namespace economy;
using namespace monetisation;

namespace {

// A closed drawer for one screen. Gives its content.
DebugSheet AddDrawer(SceneObject& canvas, std::string_view screenId, float width) {
    SceneObject& drawer = RectTransform::CreateChild(canvas, fmt::format("{}Tools", screenId)).Object();
    // The condition keeps the view, not a copy of the text, so `screenId` must refer to a string
    // that outlives the drawer. While there is no UI instance the drawer stays hidden.
    ShownWhile::Add(drawer, [screenId] {
        const auto ui = UI::Instance();
        return ui && ui->CurrentScreenId() == screenId && ui->ShownPopupCount() == 0;
    });

    constexpr float Top = 340; // Beneath the launcher.
    constexpr Vec2 HandleSize{180, 72};
    Toggle& handle = DebugSheet::CreateRow(drawer, Placement::At(Anchor::TopLeft, HandleSize, {6, -Top}))
                         .AddToggle("ScreenTools", "Tools");
    // The handle spans 6 to 186 from the left, so the content, which starts at 180 + 20 = 200,
    // opens beside it without covering it.
    const DebugSheet content =
        DebugSheet::CreateColumn(drawer, Placement::At(Anchor::TopLeft, {width, 0}, {HandleSize.x + 20, -Top}));
    content.Object().SetActive(false);
    // The switch sits on the drawer, because the content is inactive while it is closed.
    drawer.AddComponent<UIDebugSwitchableContent>(content.Object(), handle);
    return content;
}

void AddPreviews(DebugSheet drawer) {
    drawer.AddSection("Reward popup").Object().AddComponent<UIDebugMainScreenRewards>();
    drawer.AddSection("Offer popups")
        .Object()
        .AddComponent<UIDebugMainScreenOffers>(UIDebugMainScreenOffers::Options{
            .productId = "game.pindra.handy_offer",
            .manualProduct = StoreProductConfig::Create({"store.product.master_offer"}, "$12.34", true, 12345, 7200,
                                                        {{"BoosterHammer", 12}}, 50),
        });
    drawer.AddSection("Win-streak screen")
        .Object()
        .AddComponent<UIDebugMainScreenWinStreak>(UIDebugMainScreenWinStreak::Options{
            .staticScore = 4,
            .scoreRiseUp = {2, 5},
            .scoreFallDown = {8, 5},
            .scoreCompleted = {9, 10},
            .staticBestScore = 7,
        });
}

} // namespace

// All the drawers have their handle in the same spot. They do not collide, since each waits for a
// different screen.
void AddScreenTools(SceneObject& canvas) {
    AddPreviews(AddDrawer(canvas, ScreenName::MainScreen, 860));
    AddDrawer(canvas, ScreenName::GameScreen, 260).Object().AddComponent<UIDebugGameScreen>();
    AddDrawer(canvas, ScreenName::MetaLocationsScreen, 720)
        .AddSection("This location")
        .Object()
        .AddComponent<meta::UIDebugMetaLocationsScreen>();
}

} // namespace pindra::scenes
