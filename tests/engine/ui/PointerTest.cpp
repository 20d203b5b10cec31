/*
 * Drives canvas controls with a simulated pointer and keyboard and checks which control answers
 * and how. Most tests put controls around the point `middle`, press, move and release there, and
 * run frames in between so that layout and motion can catch up. Buttons made by the fixture's
 * helper append their name to one shared list, so a single comparison at the end of a test proves
 * which clicks came, in what order, and that there were no others.
 */
#include "engine/ui/Pointer.h"

#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"
#include "support/CanvasTest.h"

namespace pindra::tests {
namespace {

class PointerTest : public CanvasTest {
protected:
    Button& AddLoggedButton(SceneObject& parent, const std::string& name, Vec2 offset = Vec2(0)) {
        Button& button = AddControl(parent, name, offset);
        // The handler keeps its own copy of the name, because the parameter may refer to a
        // temporary, as it does when AddList passes std::to_string.
        button.Clicked.Subscribe(Lifetime::Endless(), [this, name] { clicks.push_back(name); });
        return button;
    }

    // Twenty buttons, "0" to "19", in a viewport that is three of them high.
    ScrollView& AddList() {
        SceneObject& viewport = AddRect(canvas, "List", Placement::Centred({400, 600}));
        viewport.AddComponent<ClipRect>();
        SceneObject& content = AddRect(viewport, "Content", Placement::TopBand(0));
        content.AddComponent<LineLayout>(Axis::Vertical, LineOptions{.fit = Fit::Height});
        for (int i = 0; i < 20; ++i)
            AddLoggedButton(content, std::to_string(i));
        auto& view = viewport.AddComponent<ScrollView>(ScrollView::Options{content.GetComponent<RectTransform>()});
        // The content takes its height from its buttons, so frames have to run before a caller
        // reads positions or scrolls.
        RunFrames();
        return view;
    }

    // Lets go right after the last of eight equal moves, with no pause, so the list still has
    // speed at release. Swipe(15) carries the pointer 120 pixels in all.
    void Swipe(float pixelsPerFrame) {
        Press(middle);
        for (int frame = 1; frame <= 8; ++frame)
            MovePointer(middle + Vec2(0, frame * pixelsPerFrame));
        Release();
    }

    std::vector<std::string> clicks;
};

TEST_F(PointerTest, TheTopmostTargetTakesATap) {
    Button& raised = AddLoggedButton(canvas, "Raised");
    AddLoggedButton(canvas, "Under");
    CanvasGroup& group = AddLoggedButton(canvas, "Over").Object().AddComponent<CanvasGroup>();
    // The three buttons share one spot and the last one added lies on top. The raycast reports all
    // three, while a tap goes to the topmost only.
    EXPECT_EQ(Pointer::RaycastAll(middle).size(), 3u);
    EXPECT_FALSE(Pointer::IsOverUI({10, 10}));
    Tap(middle);

    // A group that is not interactable still blocks the ray, so this tap is swallowed and does not
    // fall through to "Under".
    group.SetInteractable(false);
    EXPECT_THAT(Inspection::ReachableButtons(), IsEmpty());
    Tap(middle);

    // Once the group lets rays pass, the next button down gets the tap.
    group.SetBlocksRaycasts(false);
    Tap(middle);

    // A nested canvas with a higher sorting order lifts the first button above its later siblings,
    // which sibling order alone would not do.
    raised.Object().AddComponent<Canvas>(CanvasOptions{.sortingOrder = 1});
    Tap(middle);
    EXPECT_THAT(clicks, ElementsAre("Over", "Under", "Raised"));
}

TEST_F(PointerTest, AnInterruptedPressIsReleasedOnceAndDoesNotClick) {
    const std::pair<const char*, std::function<void(SceneObject&)>> interruptions[] = {
        {"slides off", [&](SceneObject&) { MovePointer({10, 10}); }},
        {"hidden", [](SceneObject& button) { button.SetActive(false); }},
        {"hidden for a frame",
         [&](SceneObject& button) {
             button.SetActive(false);
             RunFrames();
             // Showing the button again before the finger lifts must not revive the press, so this
             // case also ends with one release and no click.
             button.SetActive(true);
         }},
        {"covered", [](SceneObject& button) { AddControl(*button.Parent(), "Cover"); }},
        {"focus lost", [&](SceneObject&) { SetFocused(false); }},
    };
    for (const auto& [name, interrupt] : interruptions) {
        SceneObject& page = AddRect(canvas, "Page");
        SceneObject& button = AddLoggedButton(page, name).Object();
        int releases = 0;
        // The counter is a local of this round and the handler refers to it, so the page has to be
        // destroyed before the round ends.
        button.AddComponent<PressArea>().Released.Subscribe(button, [&] { ++releases; });

        Press(middle);
        interrupt(button);
        RunFrames();
        Release();
        EXPECT_EQ(releases, 1) << name;
        page.Destroy();
        RunFrames();
    }
    EXPECT_THAT(clicks, IsEmpty());
}

// A popup that is still coming in does not answer, and a press that began then is no click when it answers by the
// time the finger is lifted.
TEST_F(PointerTest, APressBegunWhereNothingAnsweredClicksNothing) {
    CanvasGroup& group = AddLoggedButton(canvas, "Late").Object().AddComponent<CanvasGroup>();
    group.SetInteractable(false);
    Press(middle);
    group.SetInteractable(true);
    Release();
    // This complete tap accounts for the single expected click, which shows that the button does
    // work and that only the earlier press was void.
    Tap(middle);
    EXPECT_THAT(clicks, ElementsAre("Late"));
}

TEST_F(PointerTest, AButtonMayBeDestroyedUnderTheFingerOrThrow) {
    // The logging handler was subscribed first, so the click is noted before this one throws. The
    // exception must end up in the error log and not leave Tap.
    AddLoggedButton(canvas, "Under").Clicked.Subscribe(Lifetime::Endless(), [] { throw std::runtime_error("Oops"); });
    Button& doomed = AddLoggedButton(canvas, "Doomed");
    Press(middle);
    doomed.Object().Destroy();
    RunFrames();
    // The finger now lifts over "Under", which never saw the press, so it must not click. Only the
    // tap that follows counts.
    Release();
    Tap(middle);

    EXPECT_THAT(clicks, ElementsAre("Under"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Oops")));
}

TEST_F(PointerTest, ASwipeScrollsInsteadOfClickingAndCoastsToRest) {
    const ScrollView& view = AddList();
    const auto scrolled = [&] { return view.Content().AnchoredPosition().y; };

    Swipe(15);
    const float atRelease = scrolled();
    EXPECT_NEAR(atRelease, 240, 40);
    RunFor(4s);
    const float atRest = scrolled();
    // The list has to travel at least 300 further after the finger is gone, and then stand exactly
    // still.
    EXPECT_GT(atRest, atRelease + 300);
    RunFrames(10);
    EXPECT_EQ(scrolled(), atRest);

    // Eight steps of -55 drag the list back beyond its start. The position may go below 0 for a
    // while but has to settle at exactly 0.
    Swipe(-55);
    EXPECT_TRUE(RunUntil([&] { return scrolled() < 0; }, 1s));
    RunFor(2s);
    EXPECT_EQ(scrolled(), 0);
    EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(PointerTest, WhatIsClippedCannotBeReachedUntilItIsScrolledTo) {
    const ScrollView& view = AddList();
    EXPECT_THAT(Inspection::ReachableButtons(), ElementsAre("0", "1", "2"));
    // This point is 200 pixels away from the middle, on the side where the list runs on past its
    // viewport. A clipped button there must not take the tap, so "19" stays the only click.
    Tap(middle - Vec2(0, 200));

    ASSERT_TRUE(Inspection::ScrollToButton("19"));
    EXPECT_NEAR(view.NormalizedPosition().y, 0, 1e-4);
    TapButton("19");
    EXPECT_THAT(clicks, ElementsAre("19"));
}

TEST_F(PointerTest, InspectionFindsTheUncoveredPartOfAButtonAndOnlyVisibleTexts) {
    AddLoggedButton(canvas, "Peeking").Object().AddComponent<Label>("<color=#ff0000>Red</color> text");
    // The cover is 200 wide and shifted by 50, so it spans -50 to 150 around the centre and leaves
    // the button's left edge free, which TapButton has to find.
    SceneObject& cover = AddRect(canvas, "Cover", Placement::Centred(Vec2(200), {50, 0}));
    cover.AddComponent<Label>("Faded").SetRaycastTarget(true);
    // At alpha 0 the cover still stops rays but its text no longer counts as visible.
    cover.AddComponent<CanvasGroup>().SetAlpha(0);
    AddRect(canvas, "Away", Placement::Centred(Vec2(200), {2000, 0})).AddComponent<Label>("Off the screen");

    TapButton("Peeking");
    EXPECT_THAT(clicks, ElementsAre("Peeking"));
    EXPECT_THAT(Inspection::VisibleTexts(), ElementsAre("Red text"));
}

TEST_F(PointerTest, ASliderFollowsTheFingerWithinItsRange) {
    const auto& slider =
        AddControl<Slider>(canvas, "Slider", Vec2(0), Slider::Options{.max = 8, .hasWholeNumbers = true});
    // The middle of a range from 0 to 8 is 4, and 24 pixels to the left of it rounds to 2. The
    // later move runs past the slider's end and is held at 8.
    Press(middle - Vec2(24, 0));
    EXPECT_EQ(slider.Value(), 2);
    MovePointer(middle + Vec2(200, 0));
    EXPECT_EQ(slider.Value(), 8);
}

TEST_F(PointerTest, ATextInputTakesKeysOnlyBetweenATapOnItAndATapElsewhere) {
    const auto& input = AddControl<TextInput>(canvas, "Input", Vec2(0), TextInput::Options{});
    const auto type = [&](std::string text) {
        Input::PushText(std::move(text));
        RunFrames();
    };
    type("before");
    Tap(middle);
    type("café");
    // In UTF-8 the "é" takes two bytes, so Backspace has to remove a whole character and not just
    // the last byte.
    Input::PushKey(Key::Backspace, true);
    RunFrames();
    Tap({10, 10});
    type("after");
    EXPECT_EQ(input.Text(), "caf");
}

} // namespace
} // namespace pindra::tests
