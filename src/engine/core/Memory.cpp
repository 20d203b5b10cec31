/*
 * Reads glibc's own counters: bytes in use in the heap plus bytes in blocks mapped directly.
 */
#include "engine/core/Memory.h"

#include <malloc.h>

namespace pindra::engine {

std::size_t Memory::AllocatedBytes() {
    const auto heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

void Memory::ReleaseUnused() {
    malloc_trim(0);
}

} // namespace pindra::engine
