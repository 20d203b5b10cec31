#pragma once

#include "engine/core/ScopeExit.h"

#include <sys/resource.h>

#include <csignal>

namespace pindra::tests {

// No file can grow until the result ends, as on a full disk.
inline auto FillTheDisk() {
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    const rlimit none{0, before.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &none);
    return ScopeExit([before] { setrlimit(RLIMIT_FSIZE, &before); });
}

} // namespace pindra::tests
