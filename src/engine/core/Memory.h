#pragma once

#include "engine/core/Basics.h"

#include <cstddef>

namespace pindra::engine::Memory {

// What the program holds on the heap now.
std::size_t AllocatedBytes();

// Gives freed memory back to the system.
void ReleaseUnused();

} // namespace pindra::engine::Memory
