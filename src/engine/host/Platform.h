#pragma once

#include "engine/core/Event.h"

#include <string>

// What the game asks of the machine it runs on. The window host carries it out; elsewhere only the events tell of it.
namespace pindra::engine::Platform {

// In the system's browser or mail program. Anything but an http, https or mailto link is refused with a warning, as
// the system would open a file or start a program for it just as readily.
void OpenLink(const std::string& url);

// Shakes the game controllers, if there are any. The strength is from 0, which stops them, to 1.
void Rumble(float strength, Seconds duration);

Event<const std::string&>& LinkRequested();
Event<float, Seconds>& RumbleRequested();

} // namespace pindra::engine::Platform
