/*
 * Checks curve evaluation and then the animator's state machine, using a clip that ends, a clip
 * that loops and an idle state without one. The shared fixture records the last sampled progress
 * in `shown` and the raised events in `events`, so each test drives the animator for some time and
 * compares both with the expected timeline.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/Curve.h"
#include "support/EngineTest.h"

namespace pindra::tests {
namespace {

TEST(CurveTest, PassesItsKeysSmoothlyWithoutOvershooting) {
    // The steep rise to 0.9 followed by a flat stretch is where a simple smooth curve would swing
    // above 1. The samples run to 1.1, past the last key.
    const Curve curve{{0, 0}, {0.1f, 0.9f}, {0.5f, 1}, {1, 0}};
    EXPECT_FLOAT_EQ(curve.Evaluate(0.1f), 0.9f);
    EXPECT_EQ(curve.Evaluate(-1), 0);
    for (int step = 0; step <= 110; ++step)
        EXPECT_LE(curve.Evaluate(step * 0.01f), 1);
    EXPECT_NEAR(curve.Evaluate(0.49f), 1, 0.001f);

    EXPECT_FLOAT_EQ(Curve::Linear(2, 6).Evaluate(0.25f), 3);
    EXPECT_THROW((Curve{{1, 0}, {1, 1}}), std::invalid_argument);
}

class AnimatorTest : public EngineTest {
protected:
    AnimatorTest() {
        const auto pose = [this](float progress) { shown = progress; };
        animator.AddState({.name = "Idle"});
        animator.AddState({.name = "Hop", .duration = 1s, .sample = pose, .events = {{0.5s, "Top"}, {1s, "Down"}}});
        animator.AddState(
            {.name = "Spin", .duration = 1s, .isLooping = true, .sample = pose, .events = {{0s, "Turn"}}});
        animator.AddTransition({.from = "Idle", .to = "Hop", .trigger = "Jump"});
        animator.AddTransition({.from = "Hop", .to = "Idle", .isAtEnd = true});
        // Without a `from` it applies in whatever state the animator is.
        animator.AddTransition({.to = "Spin", .whenTrue = "Dizzy"});
        for (const std::string name : {"Top", "Down", "Turn"})
            animator.EventNamed(name).Subscribe(animator, [this, name] { events.push_back(name); });
    }

    Animator& animator = CreateObject().AddComponent<Animator>();
    std::vector<std::string> events;
    float shown = -1;
};

TEST_F(AnimatorTest, ATriggerWaitsForItsTransitionAndEachEventIsRaisedOnce) {
    animator.SetTrigger("Jump");
    RunFor(0.5s);
    EXPECT_THAT(events, ElementsAre("Top"));

    // Hop has no transition for Jump, so the trigger stays set until the animator is back in Idle
    // and then starts a second Hop. At speed 100 one frame spans more than the whole clip, yet
    // both events must come once and in order.
    animator.SetTrigger("Jump");
    animator.SetSpeed(100);
    RunFor(1s);
    EXPECT_THAT(events, ElementsAre("Top", "Down", "Top", "Down"));
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, ABoolHoldsALoopWithoutRestartingIt) {
    animator.SetBool("Dizzy", true);
    // The loop begins at 0, 1 and 2 seconds, hence three turns, and stands at a quarter.
    // Restarting while Dizzy holds would raise more of them.
    RunFor(2.25s);
    EXPECT_NEAR(shown, 0.25f, 0.001f);
    EXPECT_THAT(events, ElementsAre("Turn", "Turn", "Turn"));
}

// One whose clip has ended waits without cost, and still answers whatever it is told later.
TEST_F(AnimatorTest, AtRestItStillAnswersATriggerABoolAndAPlay) {
    RunFor(3s);
    animator.SetTrigger("Jump");
    RunFor(2s);
    EXPECT_THAT(events, ElementsAre("Top", "Down"));
    EXPECT_EQ(animator.CurrentStateName(), "Idle");

    animator.SetBool("Dizzy", true);
    RunFor(0.5s);
    EXPECT_EQ(animator.CurrentStateName(), "Spin");

    // Cleared before Play, or the transition to Spin would take the animator out of Hop again.
    animator.SetBool("Dizzy", false);
    animator.Play("Hop");
    RunFor(2s);
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
    EXPECT_EQ(std::ranges::count(events, "Down"), 2);
}

TEST_F(AnimatorTest, DisabledByItsOwnEventItFreezesAndLaterStartsOver) {
    animator.EventNamed("Top").Subscribe(animator, [this] { animator.SetEnabled(false); });
    animator.Play("Hop");
    RunFor(2s);
    EXPECT_NEAR(shown, 0.5f, 0.001f);
    EXPECT_THAT(events, ElementsAre("Top"));

    animator.SetEnabled(true);
    // Enabling doesn't resume the half-played Hop but goes back to the first state.
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
}

} // namespace
} // namespace pindra::tests
