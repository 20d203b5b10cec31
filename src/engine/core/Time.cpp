/*
 * `BeginFrame` moves both clocks on, once per frame. The game time it adds also piles up in
 * `unsimulated`, from which `TakePhysicsStep` takes one fixed step per call until less than a step
 * is left. `PhysicsStepFraction` is below 1 only after that.
 */
#include "engine/core/Time.h"

#include "engine/core/RunLocal.h"

#include <algorithm>

namespace pindra::engine::Time {
namespace {

struct State {
    Seconds now{}, delta{}, realNow{}, realDelta{}, unsimulated{};
    float scale = 1;
    std::int64_t frameNumber = 0;
};

RunLocal<State> state;

} // namespace

Seconds Now() {
    return state->now;
}

Seconds Delta() {
    return state->delta;
}

float DeltaSeconds() {
    return static_cast<float>(state->delta.count());
}

Seconds RealNow() {
    return state->realNow;
}

Seconds RealDelta() {
    return state->realDelta;
}

float RealDeltaSeconds() {
    return static_cast<float>(state->realDelta.count());
}

float Scale() {
    return state->scale;
}

void SetScale(float scale) {
    // A negative scale counts as 0.
    state->scale = std::max(scale, 0.0f);
}

std::int64_t FrameNumber() {
    return state->frameNumber;
}

void BeginFrame(Seconds realDelta) {
    State& time = *state;
    ++time.frameNumber;
    time.realDelta = realDelta;
    time.realNow += realDelta;
    // Capped before scaling: a stall of 2 seconds at scale 0.5 adds 1/6 of a second.
    time.delta = std::min(realDelta, LongestFrame) * time.scale;
    time.now += time.delta;
    time.unsimulated += time.delta;
}

bool TakePhysicsStep() {
    if (state->unsimulated < PhysicsStep)
        return false;
    // The rest carries over: 0.04 seconds give two steps and leave a fraction of 0.4.
    state->unsimulated -= PhysicsStep;
    return true;
}

float PhysicsStepFraction() {
    return static_cast<float>(state->unsimulated / PhysicsStep);
}

} // namespace pindra::engine::Time
