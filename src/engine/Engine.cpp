#include "engine/Engine.h"

#include "engine/async/Tasks.h"
#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/core/RunLocal.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"

namespace pindra::engine {

Engine::Engine(const RunOptions& options) {
    Random::Seed(options.seed);
}

Engine::~Engine() {
    World::Current().Shutdown();
    RunLocalBase::ClearAll();
}

void Engine::RunFrame(Seconds realDelta) {
    World& world = World::Current();
    Time::BeginFrame(realDelta);
    world.StartComponents();

    // Input and pointer events.

    while (Time::TakePhysicsStep()) {
        world.StepPhysics();
    }

    world.StepFrame();
    Tasks::ResumeDue();

    // Tweens, then animators.

    world.StepLateFrame();
    Tasks::ResumeAtEndOfFrame();
    world.Flush();

    // Layout, so that what is drawn and what is tapped next agree.
}

void Engine::SetFocused(bool isFocused) {
    if (isFocused == Application::IsFocused())
        return;
    Application::NoteFocus(isFocused);
    World::Current().ReportFocus(isFocused);
}

} // namespace pindra::engine
