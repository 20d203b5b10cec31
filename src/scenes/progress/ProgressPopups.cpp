/*
 * Builds two popups about progress: an overlay that announces a hard level, and a framed popup for
 * an unlocked feature. The overlay builds a notice for each difficulty look and leaves the choice
 * between them to the difficulty widget. The framed popup passes its button, icon and hint to its
 * view component.
 */
#include "scenes/progress/ProgressPopups.h"

#include "economy/app/PanelNames.h"
#include "economy/features/UIProgressFeatureUnlockedPopup.h"
#include "scenes/common/Celebration.h"
#include "scenes/progress/DifficultyLooks.h"
#include "scenes/theme/Theme.h"

namespace pindra::scenes {

using namespace economy;

namespace {

void BuildDifficultyNotice(SceneObject& parent, const DifficultyLook& look) {
    // The emblem has no size of its own. It is a point on which the rays and the icon centre, so
    // that both pop in as one.
    const auto emblem = AddGroup(parent, "Emblem", Vec2(0)).On(Anchor::Centre, {0, 230}).With<PopIn>();
    AddRays(emblem, 900, look.tone.light);
    AddIcon(emblem, look.icon, 420).With<Pulse>(1.1f);

    AddRibbon(parent, look.notice, look.tone).root.On(Anchor::Centre, {0, -70}).With<PopIn>(0.0f, 0.12s);
    AddText(parent, "difficulty.hint", TextStyles::Message).On(Anchor::Centre, {0, -260}).With<PopIn>(0.0f, 0.3s);
}

} // namespace

UIPopup& AddDifficultLevelPopup(SceneObject& popups) {
    const OverlayFrame popup = AddOverlay(popups, {.id = PopupName::DifficultLevelPopup});
    // No level is handed over here, so the widget is told to take the current one itself.
    AddDifficultyViews(popup.safe, /*followsCurrentLevel*/ true, BuildDifficultyNotice);
    return popup.panel;
}

UIPopup& AddProgressFeatureUnlockedPopup(SceneObject& popups) {
    // The frame is set never to close by itself, so the view must get the button below as
    // `buttonClose`.
    const PopupFrame popup = AddPopup(
        popups, {.id = PopupName::ProgressFeatureUnlockedPopup, .title = "feature.title", .closing = Closing::Never});

    const Showcase showcase = AddShowcase(popup.body, {}, 360);
    showcase.icon.With<PopIn>(0.0f, 0.15s);
    AddSparkles(showcase.root, 520);
    const auto hint = AddText(popup.body, "feature.hint", TextStyles::Body);
    const auto close = AddButton(popup.body, "Close", "feature.close");

    return popup.WithView<UIProgressFeatureUnlockedPopup>(
        {.buttonClose = close, .iconBig = showcase.icon, .textHint = hint});
}

} // namespace pindra::scenes
