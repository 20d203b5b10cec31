#include "allocations/AllocationCount.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::int64_t count = 0;

} // namespace

std::int64_t pindra::tools::AllocationCount() {
    return count;
}

#ifdef PINDRA_SANITIZED

// The sanitizer keeps its own operators, which check that each delete matches its new.
extern "C" void __sanitizer_malloc_hook(const volatile void*, std::size_t) {
    ++count;
}

#else

// The array and no-throw forms all lead here.
void* operator new(std::size_t size) {
    ++count;
    if (void* const block = std::malloc(size > 0 ? size : 1))
        return block;
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept {
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}

#endif
