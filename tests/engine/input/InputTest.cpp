/*
 * Feeds raw pointer, key and text events into the input queue and checks what the game then reads
 * frame by frame. Events pushed between two frames are spread over several, so that a quick press
 * and release are both seen and nothing overtakes what came before it.
 */
#include "engine/input/Input.h"

#include "support/EngineTest.h"

namespace pindra::tests {

using InputTest = EngineTest;

TEST_F(InputTest, TapsThatArriveTogetherAreSeenOneStepAFrameEachAtItsOwnPlace) {
    for (const Vec2& point : {Vec2(10, 20), Vec2(300, 400)}) {
        Input::PushPointerDown(point);
        Input::PushPointerUp(point);
    }
    // Pushed last, so its place may not show while the taps are still being played out: x stays at
    // 300 until the fifth frame, then becomes 500.
    Input::PushPointerMove({500, 500});

    std::vector<std::pair<TouchPhase, float>> seen;
    for (int frame = 0; frame < 5; ++frame) {
        RunFrames();
        seen.emplace_back(Input::Phase(), Input::PointerPosition().x);
    }
    using enum TouchPhase;
    EXPECT_EQ(seen, (decltype(seen){{Began, 10}, {Ended, 10}, {Began, 300}, {Ended, 300}, {None, 500}}));
}

TEST_F(InputTest, AHeldPointerReportsItsMovementAndIsCancelledWithTheFocus) {
    Press({10, 10});
    EXPECT_EQ(Input::PointerDelta(), Vec2(0));
    MovePointer({40, 50});
    EXPECT_EQ(Input::Phase(), TouchPhase::Moved);
    EXPECT_EQ(Input::PointerDelta(), Vec2(30, 40));
    RunFrames();
    EXPECT_EQ(Input::Phase(), TouchPhase::Stationary);

    SetFocused(false);
    RunFrames();
    EXPECT_EQ(Input::Phase(), TouchPhase::Cancelled);
    Release();
    EXPECT_FALSE(Input::WentUp()) << "the release of a cancelled touch must not count again";
}

TEST_F(InputTest, FastTypingKeepsItsOrder) {
    Input::PushText("a");
    Input::PushText("b");
    for (const bool isDown : {true, false, true, false})
        Input::PushKey(Key::Backspace, isDown);
    Input::PushText("c");

    std::string typed;
    for (int frame = 0; frame < 6; ++frame) {
        RunFrames();
        // The press is noted before the text of the same frame, so a "b" delivered together with
        // the first press would come out as "a<b".
        typed += Input::WentDown(Key::Backspace) ? "<" : "";
        typed += Input::TypedText();
    }
    EXPECT_EQ(typed, "ab<<c");
}

} // namespace pindra::tests
