/*
 * Runs tweens for set times and checks the object's position and the order of the callbacks. The
 * fixture holds one object to move and one string, to which the callbacks made by Note add their
 * text. XAfter moves the engine's time forward as well as reading the position, so successive
 * calls in a test add up.
 */
#include "allocations/AllocationCount.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

namespace pindra::tests {
namespace {

class TweenTest : public EngineTest {
protected:
    // Linear, so that the expected positions are plain fractions of the way.
    Tween MoveTo(float x, Seconds duration) {
        return Tweens::LocalMove(*object, {x, 0, 0}, duration).WithEase(Ease::Linear);
    }

    // Rounds to hundredths, which hides the small errors of summed frame times.
    float XAfter(Seconds duration) {
        RunFor(duration);
        return std::round(object->LocalPosition().x * 100) / 100;
    }

    auto Note(std::string text) {
        return [this, text] { notes += text; };
    }

    Ref<SceneObject> object = CreateObject();
    std::string notes;
};

Task<> NoteEnd(Tween tween, std::string* notes) {
    co_await tween;
    *notes += "awaited";
}

TEST_F(TweenTest, StartsFromTheValueFoundAfterItsDelayEasesOutAndEndsOnTime) {
    const Tween tween = Tweens::LocalMove(*object, {10, 0, 0}, 0.3s).WithDelay(1s).OnComplete(Note("done "));
    NoteEnd(tween, &notes).Forget();
    EXPECT_EQ(XAfter(0.5s), 0);
    object->SetLocalPosition({2, 0, 0});
    // Half the move is over, and easing out has covered three quarters of the way: 2 + 8 * 0.75 =
    // 8. A start read before the delay would give 7.5.
    EXPECT_EQ(XAfter(0.65s), 8);
    EXPECT_EQ(XAfter(0.15s), 10);
    EXPECT_EQ(notes, "done ");
    // The awaiting task goes on a frame after OnComplete has been called.
    RunFrames();
    EXPECT_EQ(notes, "done awaited");
}

TEST_F(TweenTest, AnEndlessYoyoSwingsWithoutAllocatingAndOnlyRealTimeOutlastsAPause) {
    const Tween swing = MoveTo(10, 1s).WithLoops(Tween::Endless, Loop::Yoyo);
    // A quarter into the way back: 10 - 2.5.
    EXPECT_EQ(XAfter(1.25s), 7.5f);
    // An endless tween has no end to jump to, so this changes nothing: at 2.25 s it is on its way
    // up again, at 2.5.
    swing.Complete();
    const auto allocations = tools::AllocationCount();
    const float x = XAfter(1s);
    EXPECT_EQ(tools::AllocationCount(), allocations);
    EXPECT_EQ(x, 2.5f);

    Time::SetScale(0);
    int counted = 0;
    // A float this large moves in steps of 128, so the exact end value shows that ints are not
    // rounded through one.
    Tweens::Value(*object, 0, 2'000'000'001, 1s, [&](int value) { counted = value; }).InRealTime();
    EXPECT_EQ(XAfter(1s), 2.5f);
    EXPECT_EQ(counted, 2'000'000'001);
}

TEST_F(TweenTest, KillCompleteAndRewind) {
    MoveTo(10, 1s).OnComplete(Note("killed"));
    RunFor(0.5s);
    Tweens::Kill(*object);
    EXPECT_EQ(XAfter(1s), 5);

    const Tween rewound = MoveTo(7, 1s).OnComplete(Note("completed"));
    RunFor(0.5s);
    rewound.Rewind();
    // Rewinding returns to the start, 5, and leaves the tween stopped there.
    EXPECT_EQ(XAfter(2s), 5);
    EXPECT_FALSE(rewound.IsPlaying());

    Tweens::Complete(*object);
    rewound.Complete();
    EXPECT_EQ(XAfter(0s), 7);
    EXPECT_EQ(notes, "completed");
}

TEST_F(TweenTest, StopsSilentlyWithItsTargetItsOwnerOrItsRun) {
    LifetimeScope owner;
    MoveTo(10, 1s).OwnedBy(owner).OnComplete(Note("owner"));
    RunFor(0.5s);
    owner.Reset();
    EXPECT_EQ(XAfter(1s), 5);

    MoveTo(0, 1s).OnUpdate([&] { object->Destroy(); }).OnComplete(Note("target"));
    // The part stops with the object destroyed above, but the sequence belongs to the owner and
    // still completes.
    Tweens::Sequence(owner).Append(MoveTo(1, 1s).OnComplete(Note("part"))).OnComplete(Note("sequence"));
    RunFor(2s);

    const Tween left = Tweens::Progress(owner, 1s, nullptr).OnComplete(Note("run"));
    Restart();
    RunFor(2s);
    EXPECT_FALSE(left.IsActive());
    EXPECT_EQ(notes, "sequence");
}

TEST_F(TweenTest, CallbacksMayKillStartAndThrow) {
    Tween victim;
    // Ends in the frame in which the victim is due, and starts many tweens while the engine is
    // still working through the running ones.
    MoveTo(1, 0.5s).OnComplete([&] {
        victim.Kill();
        for (int i = 0; i < 100; ++i)
            MoveTo(3, 0.5s);
    });
    victim = MoveTo(2, 0.5s).OnComplete(Note("victim"));
    Tweens::Progress(*object, 1s, [](float) { throw std::runtime_error("broken"); }).OnComplete(Note("thrower"));
    // The delay keeps this Kill clear of the moves above, which are over after about a second.
    Tweens::Sequence(*object).AppendCallback([&] { Tweens::Kill(*object); }).AppendCallback(Note("late")).WithDelay(2s);

    EXPECT_EQ(XAfter(3s), 3);
    EXPECT_EQ(notes, "");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken")));
}

TEST_F(TweenTest, ASequencePlaysItsPartsInOrderOnEveryPass) {
    Tweens::Sequence(*object)
        .AppendCallback(Note("a"))
        .Append(MoveTo(10, 1s).OnComplete(Note("c")))
        .Join(Tweens::Scale(*object, 2, 0.5s).OnComplete(Note("b")))
        .AppendInterval(1s)
        .Append(MoveTo(20, 1s))
        .AppendCallback(Note("d"))
        .WithLoops(2)
        .OnComplete(Note("."));

    EXPECT_EQ(XAfter(1.5s), 10);
    EXPECT_EQ(XAfter(1s), 15);
    // 3.5 s is half a second into the second pass, whose move starts from 0 again and not from the
    // 20 reached.
    EXPECT_EQ(XAfter(1s), 5);
    EXPECT_EQ(XAfter(3s), 20);
    EXPECT_EQ(notes, "abcdabcd.");
}

} // namespace
} // namespace pindra::tests
