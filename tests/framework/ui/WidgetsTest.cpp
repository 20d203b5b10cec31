/*
 * Each test builds one widget or helper case on the canvas fixture, changes its input, runs time
 * or frames, and then reads the visible result. The waiting is part of the check, since the
 * widgets follow a change in a later frame and not within the call that makes it.
 */
#include "engine/ui/SafeArea.h"
#include "framework/scene/TransformExtensions.h"
#include "framework/ui/widgets/ObjectWidgets.h"
#include "framework/ui/widgets/UIWidgetBottomAreaModifier.h"
#include "framework/ui/widgets/UIWidgetExpireTimer.h"
#include "support/CanvasTest.h"

namespace pindra::tests {
namespace {

using WidgetsTest = CanvasTest;

// The widget is its own provider, so a test sets `remaining` directly; an empty value means that
// there is no time to show.
class Countdown final : public UIWidgetExpireTimer, public IExpireTimeProvider {
public:
    using UIWidgetExpireTimer::UIWidgetExpireTimer;

    std::optional<TimeSpan> remaining;

private:
    Ref<IExpireTimeProvider> GetExpireTimeProvider() override { return this; }
    std::optional<TimeSpan> TryGetActiveExpireTime() const override { return remaining; }
};

TEST_F(WidgetsTest, ACountdownShowsWhileItsProviderHasATime) {
    SceneObject& content = AddRect(canvas, "Content");
    auto& countdown = canvas.AddComponent<Countdown>(Countdown::Parts{
        .content = content, .textExpireIn = content.AddComponent<Label>(), .isTimerFormatWithText = false});
    EXPECT_FALSE(content.IsActiveSelf());

    countdown.remaining = 26h + 3min + 4s;
    RunFor(0.3s);
    // 26 hours are a day and 2 hours, and this format leaves the day out. The provider's time
    // stands still, so the seconds remain at 04.
    EXPECT_THAT(Inspection::VisibleTexts(), ElementsAre("2:03:04"));

    countdown.remaining.reset();
    RunFor(0.3s);
    EXPECT_FALSE(content.IsActiveSelf());
}

TEST_F(WidgetsTest, TheBottomBarIsLiftedOnlyWhereItTouchesTheEdgeOfATallScreen) {
    SceneObject& bar = AddRect(canvas, "Bar");
    bar.AddComponent<SafeArea>();
    bar.AddComponent<UIWidgetBottomAreaModifier>(UIWidgetBottomAreaModifier::Parts{});

    // Only the first row lifts the bar. The second screen is not tall enough, and in the third the
    // safe area already holds the bar 120 off the edge.
    for (const auto& [height, unsafe, lift] : {std::tuple(2400, 0, 110), {1920, 0, 0}, {2400, 120, 0}}) {
        Screen::Resize(1080, height, {Vec2(0, unsafe), Vec2(1080, height)});
        RunFrames();
        EXPECT_NEAR(bar.RequireComponent<RectTransform>().OffsetMin().y, lift, 0.01) << height << " " << unsafe;
    }
}

TEST_F(WidgetsTest, AnAnimatorRestsAfterItsClipAndPlaysAgainWhenShownAgain) {
    SceneObject& object = CreateObject();
    auto& animator = object.AddComponent<Animator>();
    // The event sits at 0.2 s, the very end of the clip, so it must still fire there for the
    // animator to be switched off.
    animator.AddState({.name = "Enter", .duration = 0.2s, .events = {{0.2s, "Done"}}});
    animator.EventNamed("Done").Subscribe(&object.AddComponent<UIWidgetAnimatorDisabler>(),
                                          &UIWidgetAnimatorDisabler::OnAnimationCompleted);
    for (int showing = 0; showing < 2; ++showing) {
        EXPECT_TRUE(animator.IsActiveAndEnabled());
        RunFor(0.3s);
        EXPECT_FALSE(animator.IsEnabled());
        // Hiding and showing switches the animator on again, which the next round checks first.
        object.SetActive(false);
        object.SetActive(true);
    }
}

TEST_F(WidgetsTest, RemovedChildrenLeaveAtOnceAndDoNotWakeOnTheirWayOut) {
    SceneObject& container = CreateObject();
    container.SetActive(false);
    const Ref<SceneObject> child = container.CreateChild("First");
    container.CreateChild("Second");

    TransformExtensions::RemoveAllChildren(container);
    EXPECT_EQ(container.ChildCount(), 0);
    // The child has left the container but still exists until a frame runs, and losing its
    // inactive parent must not activate it.
    EXPECT_FALSE(child->IsActiveInHierarchy());
    RunFrames();
    EXPECT_FALSE(child);
    // The reference is empty by now, and the call has to accept that.
    TransformExtensions::RemoveAllChildren(child);
}

} // namespace
} // namespace pindra::tests
