#pragma once

#include "engine/core/Basics.h"

#include <cstdint>

// Game time and real time. Both start at 0 with the run and stand still within a frame. Game time is scaled and
// skips long stalls; real time does neither.
namespace pindra::engine::Time {

inline constexpr Seconds PhysicsStep{1.0 / 60};

// The most that one frame adds to game time, before scaling.
inline constexpr Seconds LongestFrame{1.0 / 3};

Seconds Now();
Seconds Delta();
float DeltaSeconds();

Seconds RealNow();
Seconds RealDelta();
float RealDeltaSeconds();

// 1 at first; 0 stops game time.
float Scale();
void SetScale(float scale);

// 0 before the first frame.
std::int64_t FrameNumber();

// For the frame loop.
void BeginFrame(Seconds realDelta);

// True, once for each physics step that is due, while the simulation lags behind game time.
bool TakePhysicsStep();

// How far game time has run ahead of the simulation, from 0 to 1 steps.
float PhysicsStepFraction();

} // namespace pindra::engine::Time
