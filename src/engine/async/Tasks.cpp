/*
 * Runs started tasks, each as a chain of coroutine frames. `Launch` lists a chain and resumes it
 * at once if its owners live; when a coroutine reaches a `Wait`, `Park` notes in the chain which
 * frame waits and for what, and a later `ResumeDue` or `ResumeAtEndOfFrame` continues it. A
 * stopped chain loses its frames but stays listed until `StopOrphans` or `StopAll`, so a loop can
 * go on indexing the list while tasks run.
 */
#include "engine/async/Tasks.h"

#include "engine/async/Wait.h"
#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"
#include "engine/core/Time.h"

#include <vector>

namespace pindra::engine {

// A started task together with the tasks that it is awaiting.
struct detail::TaskChain {
    ~TaskChain() { Stop(); }

    // Walks from the waiting frame up to the root, so one ended owner anywhere ends the whole
    // chain.
    bool IsOwned() const {
        for (const TaskFrame* frame = innermost; frame; frame = frame->awaiter) {
            if (!frame->owner.IsAlive())
                return false;
        }
        return owner.IsAlive();
    }

    void Stop() {
        isStopped = true;
        // A coroutine cannot be destroyed while it runs, so a chain on the stack is only flagged
        // and `Resume` finishes the job. Destroying the root also destroys the `Task` objects in
        // its frame, and through them the awaited frames.
        if (root && !isOnStack) {
            innermost = nullptr;
            std::exchange(root, nullptr)->handle.destroy();
        }
    }

    void Resume() {
        isOnStack = true;
        std::exchange(innermost, nullptr)->handle.resume();
        isOnStack = false;

        // The error lives in the root's frame, so it is reported before `Stop` destroys that
        // frame.
        if (root->error)
            Log::Guard("a task", [this] { std::rethrow_exception(root->error); });
        if (root && (isStopped || root->handle.done()))
            Stop();
    }

    TaskFrame* root = nullptr;      // Owned; null once the chain has ended.
    TaskFrame* innermost = nullptr; // The frame that waits; null while the chain is on the stack.
    Lifetime owner;
    std::string tag;
    bool isOnStack = false;
    bool isStopped = false;

    Wait::Kind waitKind = Wait::Kind::Frame;
    std::int64_t waitingSince = 0; // A frame number, or for the end of a frame the number of that step.
    Seconds deadline{};
};

namespace {

using detail::TaskChain;

// Sixty steps of 1/60 s do not quite add up to a second.
constexpr Seconds ClockTolerance = 1us;

struct Scheduler {
    std::vector<std::shared_ptr<TaskChain>> chains;
    std::int64_t endOfFrameSteps = 0;
};

RunLocal<Scheduler> scheduler;

// Tasks may start tasks meanwhile, which moves the list but not the chains.
template <class Action>
void ForEachChain(Action action) {
    const auto& chains = scheduler->chains;
    for (std::size_t i = 0; i < chains.size(); ++i) {
        if (TaskChain& chain = *chains[i]; !chain.isStopped)
            action(chain);
    }
}

void ResumeIfOwned(TaskChain& chain) {
    if (chain.IsOwned())
        chain.Resume();
    else
        chain.Stop();
}

bool IsDue(const TaskChain& chain) {
    // A task parked in this frame is not due before the frame number changes, so one started
    // during this pass is not resumed twice.
    if (chain.waitKind == Wait::Kind::EndOfFrame || chain.waitingSince == Time::FrameNumber())
        return false;
    const Seconds now = chain.waitKind == Wait::Kind::RealTime ? Time::RealNow() : Time::Now();
    return now + ClockTolerance >= chain.deadline;
}

} // namespace

void Wait::Park(detail::TaskFrame& frame) const {
    TaskChain& chain = *frame.chain;
    chain.innermost = &frame;
    chain.waitKind = kind;
    chain.waitingSince = kind == Kind::EndOfFrame ? scheduler->endOfFrameSteps : Time::FrameNumber();
    // `NextFrame` has a duration of 0: its deadline is already reached, and only the frame number
    // holds it back.
    chain.deadline = duration + (kind == Kind::RealTime ? Time::RealNow() : Time::Now());
}

TaskHandle TaskHandle::Launch(detail::TaskFrame& root, Lifetime owner, std::string tag) {
    const auto chain = scheduler->chains.emplace_back(std::make_shared<TaskChain>());
    chain->root = chain->innermost = &root;
    chain->owner = owner;
    chain->tag = std::move(tag);
    root.chain = chain.get();
    ResumeIfOwned(*chain);

    TaskHandle handle;
    handle._chain = chain;
    return handle;
}

bool TaskHandle::IsRunning() const {
    const auto chain = _chain.lock();
    return chain && !chain->isStopped && chain->IsOwned();
}

void TaskHandle::Stop() const {
    if (const auto chain = _chain.lock())
        chain->Stop();
}

void Tasks::StopTagged(std::string_view tag) {
    ForEachChain([&](TaskChain& chain) {
        if (chain.tag == tag)
            chain.Stop();
    });
}

void Tasks::ResumeDue() {
    ForEachChain([](TaskChain& chain) {
        if (IsDue(chain))
            ResumeIfOwned(chain);
    });
}

void Tasks::ResumeAtEndOfFrame() {
    // Counted up before the loop: in step 6, a task that noted 5 resumes, and if it parks again it
    // notes 6 and waits for step 7.
    const std::int64_t step = ++scheduler->endOfFrameSteps;
    ForEachChain([&](TaskChain& chain) {
        if (chain.waitKind == Wait::Kind::EndOfFrame && chain.waitingSince < step)
            ResumeIfOwned(chain);
    });
}

void Tasks::StopOrphans() {
    ForEachChain([](TaskChain& chain) {
        if (!chain.IsOwned())
            chain.Stop();
    });
    std::erase_if(scheduler->chains, [](const auto& chain) { return !chain->root; });
}

void Tasks::StopAll() {
    ForEachChain([](TaskChain& chain) { chain.Stop(); });
    scheduler->chains.clear();
}

} // namespace pindra::engine
