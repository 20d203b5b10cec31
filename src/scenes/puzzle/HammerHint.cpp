/*
 * Builds a canvas with one panel that shows a hammer, a line of text and a close button, and
 * routes the button's click to a HammerMessageController.
 */
#include "scenes/puzzle/HammerHint.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/SafeArea.h"
#include "gameplay/flow/HammerMessageController.h"
#include "gameplay/stage/PuzzleStage.h"
#include "scenes/theme/Theme.h"

namespace pindra::scenes {

void BuildHammerHint(SceneObject& canvas) {
    using namespace gameplay::StageLayout;
    canvas.AddComponent<Canvas>(CanvasOptions{.sortingOrder = SortingOrders::Bars});
    const Node<> safe = AddGroup(canvas, "SafeArea").With<SafeArea>();
    // The panel is centred on the middle of the bar above the banner. Being 20 units lower than
    // the bar, it leaves 10 free above and below.
    const Node<> panel = AddGroup(safe, "Panel", {Width - 2 * Sizes::Margin, BoosterBarHeight - 20})
                             .On(Anchor::Bottom, {0, BannerHeight + BoosterBarHeight / 2})
                             .With<PopIn>(0.6f);

    // As a raycast target the panel catches the taps that miss the close button, so they do not
    // fall through to what lies behind.
    AddRounded(panel, Palette::Navy.WithAlpha(0.85f), 60)->SetRaycastTarget(true);
    AddIcon(panel, "ui/booster-hammer", 132).On(Anchor::Left, {105, 0}).With<Pulse>(1.12f);
    AddText(panel, "hammer.hint", TextStyles::Plain(52, Color::White())).Size({630, 100}).On(Anchor::Centre, {20, 0});

    // The controller comes before the button, because the click is subscribed to it.
    auto& controller = canvas.AddComponent<gameplay::HammerMessageController>(panel);
    const Ref<Button> close = AddCloseButton(panel).On(Anchor::Right, {-90, 0});
    close->Clicked.Subscribe(&controller, &gameplay::HammerMessageController::OnClickClose);
}

} // namespace pindra::scenes
