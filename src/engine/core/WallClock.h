#pragma once

#include "engine/core/DateTime.h"

// The device's date and time, which the player can set to anything. A run follows the system's clock unless
// `RunOptions::startTime` gives it a virtual one, which advances with real time and stands still within a frame.
namespace pindra::engine::WallClock {

DateTime Now();

// As if the player had set the clock forward, or back. Neither game time nor real time notices.
void Move(Seconds offset);

// For the engine.
void StartVirtual(DateTime now);

} // namespace pindra::engine::WallClock
