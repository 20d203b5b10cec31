/*
 * Starts and ends a run of the game and fixes the order of work within a frame. The constructor
 * opens the storage, `RunFrame` moves the world, tasks and animation on, and the destructor shuts
 * the world down before it lets the storage go. The subsystems keep class-wide state, which is why
 * the order of the calls matters throughout.
 */
#include "engine/Engine.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Localization.h"
#include "engine/async/Tasks.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/RunLocal.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/scene/World.h"
#include "engine/storage/DataFolder.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Pointer.h"

namespace pindra::engine {

Engine::Engine(const RunOptions& options) {
    Random::Seed(options.seed);
    if (options.startTime)
        WallClock::StartVirtual(*options.startTime);

    try {
        Assets::Open(options.assetsFolder);
        Localization::Load();
        DataFolder::Open(options.dataFolder);
        Preferences::Open(DataFolder::Path("preferences.db"), options.initialPreferences);
    } catch (...) {
        // A constructor that throws gets no destructor call, so the state set up so far has to be
        // cleared here for another run to begin.
        RunLocalBase::ClearAll();
        throw;
    }
}

// A host takes the focus away first, so by now the game has done its saving on the way out.
Engine::~Engine() {
    const bool isEndingAfresh = Application::IsEndingAfresh();
    if (isEndingAfresh)
        Log::Guard("the end of a run afresh", [] { Application::EndingAfresh().Raise(); });
    World::Current().Shutdown();
    // After the shutdown, so that preferences written while the scenes go are deleted too.
    if (isEndingAfresh)
        Preferences::DeleteAll();
    Preferences::Flush();
    // Last, as the steps above still use the class-wide state.
    RunLocalBase::ClearAll();
}

void Engine::RunFrame(Seconds realDelta) {
    World& world = World::Current();
    Time::BeginFrame(realDelta);
    world.StartComponents();

    Input::ApplyQueued();
    Pointer::Dispatch();

    // A frame may take no physics step or several, and the fraction left over is used to
    // interpolate.
    while (Time::TakePhysicsStep()) {
        world.StepPhysics();
        Physics::Step();
    }
    Physics::Interpolate(Time::PhysicsStepFraction());

    world.StepFrame();
    Tasks::ResumeDue();

    Tweens::Advance();
    Animator::AdvanceAll();

    world.StepLateFrame();
    Tasks::ResumeAtEndOfFrame();
    world.Flush();
    Preferences::EndFrame();

    // Last, so that what is drawn and what is tapped next agree.
    Canvas::FitAll();
    Layout::Update();
}

void Engine::SetFocused(bool isFocused) {
    // A repeated report of the same focus is dropped, so the world hears only of changes.
    if (isFocused == Application::IsFocused())
        return;
    if (!isFocused)
        Input::PushPointerCancel();
    Application::NoteFocus(isFocused);
    World::Current().ReportFocus(isFocused);
}

} // namespace pindra::engine
