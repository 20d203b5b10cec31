/*
 * Each test presses a scaling button, lets simulated time run, and compares the button's scale
 * with the number of times OnClick has fired. The constructor subscribes a counter to OnClick, and
 * the fixture is built anew for each test, so `clicks` starts at zero. A click comes only after
 * the release and the spring back, so a test has to run time on after Release or Tap before it
 * reads the counter.
 */
#include "engine/ui/CanvasGroup.h"
#include "framework/ui/UIButtonDelayedClick.h"
#include "support/CanvasTest.h"

namespace pindra::tests {
namespace {

class DelayedClickTest : public CanvasTest {
protected:
    DelayedClickTest() {
        button.OnClick.Subscribe(button, [this] { ++clicks; });
    }

    float Scale() const { return object.LocalScale().x; }

    // `button` is added to `object`, so `object` must stay declared first: members are initialised
    // in order of declaration.
    SceneObject& object = AddControl(canvas, "Play").Object();
    UIButtonScalable& button = object.AddComponent<UIButtonScalable>();
    int clicks = 0;
};

TEST_F(DelayedClickTest, ClicksOnceItHasSprungBackEvenAtTheEdgeThatShrankAway) {
    // At a scale of 0.9, an edge up to 48 / 0.9 = 53 from the middle shrinks past this point, so
    // the finger may be off the button when it lifts.
    Press(middle + Vec2(48, 0));
    RunFor(0.3s);
    EXPECT_FLOAT_EQ(Scale(), 0.9f);

    Release();
    RunFor(0.1s);
    // Halfway through the spring the scale overshoots 1, and the click has to wait until it
    // settles at exactly 1.
    EXPECT_GT(Scale(), 1);
    EXPECT_EQ(clicks, 0);
    RunFor(0.1s);
    EXPECT_EQ(Scale(), 1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(DelayedClickTest, ADoubleTapClicksOnce) {
    Tap(middle);
    Tap(middle);
    RunFor(1s);
    EXPECT_EQ(clicks, 1);
}

TEST_F(DelayedClickTest, AnotherButtonTappedWhileOneSpringsBackDoesNothingUntilItHasClicked) {
    SceneObject& otherObject = AddControl(canvas, "Settings", Vec2(0, 600)).Object();
    UIButtonScalable& other = otherObject.AddComponent<UIButtonScalable>();
    int otherClicks = 0;
    other.OnClick.Subscribe(other, [&] { ++otherClicks; });

    Tap(middle);
    TapButton("Settings");
    RunFor(0.05s);
    EXPECT_EQ(otherObject.LocalScale().x, 1) << "it does not even shrink";
    RunFor(1s);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(otherClicks, 0);

    TapButton("Settings");
    RunFor(1s);
    EXPECT_EQ(otherClicks, 1);
}

TEST_F(DelayedClickTest, SlidingOffOrBeingSwitchedOffUnderTheFingerSpringsBackWithoutAClick) {
    const std::function<void()> interruptions[] = {[&] { MovePointer({10, 10}); },
                                                   [&] { button.SetInteractable(false); }};
    // The order matters: the second interruption leaves the button switched off, which the press
    // after the loop relies on when it expects no shrinking.
    for (const auto& interrupt : interruptions) {
        Press(middle);
        RunFor(0.2s);
        interrupt();
        Release();
        RunFor(0.2s);
        EXPECT_EQ(Scale(), 1);
    }

    Press(middle);
    RunFor(0.2s);
    EXPECT_EQ(Scale(), 1);
    Release();
    RunFor(0.2s);
    // One check covers all three presses, since nothing has reset the counter.
    EXPECT_EQ(clicks, 0);
}

// A press that the button turned down clicks nothing, however long it is held past the reason, and nor does one from
// before it was last shown: a popup closed and opened again at once, between two quick taps, sells once. The next tap
// clicks as soon as it has sprung back.
TEST_F(DelayedClickTest, APressThatItDidNotTakeInThisShowingNeverClicksButTheNextTapDoes) {
    CanvasGroup& group = object.AddComponent<CanvasGroup>();
    AddControl(canvas, "Settings", Vec2(0, 600)).Object().AddComponent<UIButtonScalable>();
    const struct {
        const char* name;
        std::function<void()> beforePress;
        std::function<void()> whilePressed;
    } ways[] = {
        {"not answering yet", [&] { group.SetInteractable(false); }, [&] { group.SetInteractable(true); }},
        {"another click pending", [&] { TapButton("Settings"); }, [] {}},
        {"shown anew under the finger", [] {},
         [&] {
             object.SetActive(false);
             object.SetActive(true);
         }},
    };
    for (const auto& [name, beforePress, whilePressed] : ways) {
        SCOPED_TRACE(name);
        beforePress();
        Press(middle);
        RunFrames();
        whilePressed();
        RunFor(0.5s);
        Release();
        // Time runs on after the release as well, so a click that was merely late would still be
        // counted.
        RunFor(0.5s);
        EXPECT_EQ(clicks, 0);

        Tap(middle);
        RunFor(0.16s);
        // The exchange sets the counter back to zero for the next way.
        EXPECT_EQ(std::exchange(clicks, 0), 1);
    }
}

TEST_F(DelayedClickTest, APendingClickSurvivesBeingSwitchedOff) {
    Tap(middle);
    button.SetInteractable(false);
    RunFor(0.2s);
    EXPECT_EQ(clicks, 1);
}

TEST_F(DelayedClickTest, HidingDropsAPendingClickAndLeavesTheButtonAsNew) {
    Tap(middle);
    object.SetActive(false);
    RunFrames();
    object.SetActive(true);
    // Read before any time runs, so the full size cannot come from an animation that went on.
    EXPECT_EQ(Scale(), 1);
    RunFor(1s);
    EXPECT_EQ(clicks, 0);

    Tap(middle);
    RunFor(0.2s);
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace pindra::tests
