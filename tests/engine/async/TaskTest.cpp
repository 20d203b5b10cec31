/*
 * Follows coroutine tasks from start to end: values and exceptions passed to the awaiting task,
 * the ways of stopping one, and the clocks that waits use. Worker supplies tasks tied to a
 * component, while Ask is a free task awaiting one of them and noting its steps. Time advances
 * only through RunFrames and RunFor, at 60 frames a second.
 */
#include "engine/async/Tasks.h"
#include "engine/core/ScopeExit.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

namespace pindra::tests {
namespace {

using TaskTest = EngineTest;

struct Worker : Component {
    Task<int> AsyncAnswer(Seconds delay) {
        co_await Delay(delay);
        // Checked after the delay, so the exception is thrown in a resumed task, when no caller of
        // Start or Forget is left to catch it.
        if (answer < 0)
            throw std::runtime_error("no answer");
        co_return answer;
    }

    Task<> CoCount(int* count) {
        for (;; ++*count)
            co_await NextFrame();
    }

    int answer = 42;
};

Task<> Ask(Ref<Worker> worker, std::vector<std::string>* steps) {
    // Runs when the coroutine's frame is destroyed, so "left" is noted after a normal end, an
    // exception or a stop.
    const ScopeExit leave([steps] { steps->emplace_back("left"); });
    steps->emplace_back("asked");
    steps->push_back(std::to_string(co_await worker->AsyncAnswer(1s)));
}

TEST_F(TaskTest, RunsToItsFirstWaitAtOnceAndReturnsAValue) {
    std::vector<std::string> steps;
    Ask(CreateObject().AddComponent<Worker>(), &steps).Forget();
    RunFrames(59);
    EXPECT_THAT(steps, ElementsAre("asked"));
    RunFrames();
    EXPECT_THAT(steps, ElementsAre("asked", "42", "left"));
}

TEST_F(TaskTest, UnwindsWhenTheOwnerOfAnAwaitedTaskDies) {
    std::vector<std::string> steps;
    auto& worker = CreateObject().AddComponent<Worker>();
    const TaskHandle handle = Ask(worker, &steps).Start();
    // Ask isn't a member of the worker, but it awaits a task that is; when that one dies, Ask
    // can't continue and is unwound too.
    worker.Object().Destroy();
    RunFrames();
    EXPECT_THAT(steps, ElementsAre("asked", "left"));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(TaskTest, AnExceptionTravelsUpAndIsLoggedOnce) {
    std::vector<std::string> steps;
    auto& worker = CreateObject().AddComponent<Worker>();
    worker.answer = -1;
    Ask(worker, &steps).Forget();
    RunFor(2s);
    EXPECT_THAT(steps, ElementsAre("asked", "left"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no answer")));
}

TEST_F(TaskTest, StopsByHandleTagScopeOrDisabling) {
    auto& worker = CreateObject().AddComponent<Worker>();
    std::array<int, 5> counts{};
    LifetimeScope scope;
    const TaskHandle handle = worker.CoCount(&counts[0]).Start();
    worker.CoCount(&counts[1]).Start(worker, "tag");
    worker.CoCount(&counts[2]).Start(scope);
    worker.StartRoutine(worker.CoCount(&counts[3]));
    worker.CoCount(&counts[4]).Forget();
    RunFrames(2);

    handle.Stop();
    Tasks::StopTagged("tag");
    scope.Reset();
    // Ends the routine begun with StartRoutine, and enabling doesn't revive it. The forgotten
    // task, though also the worker's, runs through both and reaches 4.
    worker.SetEnabled(false);
    worker.SetEnabled(true);
    RunFrames(2);
    EXPECT_THAT(counts, ElementsAre(2, 2, 2, 2, 4));
}

Task<> StopItself(const TaskHandle* self, Ref<SceneObject> owner, int* progress) {
    // The handle is assigned only once Start has returned, so the task must wait a frame before
    // using it. Stopping takes effect at the next wait, which is why progress reaches 1 but not 2.
    co_await NextFrame();
    self->Stop();
    owner->Destroy();
    *progress = 1;
    co_await NextFrame();
    *progress = 2;
}

TEST_F(TaskTest, MayStopItselfAndDestroyItsOwner) {
    int progress = 0;
    TaskHandle handle;
    SceneObject& owner = CreateObject();
    handle = StopItself(&handle, owner, &progress).Start(owner);
    RunFrames(3);
    EXPECT_EQ(progress, 1);
}

Task<> NoteFrames(std::vector<std::int64_t>* frames) {
    for (const Wait wait : {NextFrame(), EndOfFrame(), EndOfFrame(), RealDelay(0.5s), Delay(0.5s)}) {
        co_await wait;
        frames->push_back(Time::FrameNumber());
    }
}

TEST_F(TaskTest, EachWaitFollowsItsOwnClock) {
    std::vector<std::int64_t> frames;
    Time::SetScale(0.5f);
    NoteFrames(&frames).Forget();
    RunFor(2s);
    // Both delays are half a second. The real one takes 30 frames, from 2 to 32; the scaled one
    // runs at half speed and takes 60, to 92. The first EndOfFrame still falls in frame 1, the
    // second in frame 2.
    EXPECT_THAT(frames, ElementsAre(1, 1, 2, 32, 92));
}

} // namespace
} // namespace pindra::tests
