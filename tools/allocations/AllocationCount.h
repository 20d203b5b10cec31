#pragma once

#include <cstdint>

namespace pindra::tools {

// How often this thread has allocated so far. A program that links this counts every `operator new`.
std::int64_t AllocationCount();

} // namespace pindra::tools
