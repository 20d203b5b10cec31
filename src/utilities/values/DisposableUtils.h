#pragma once

#include <ranges>

// For pointers and handles to anything with a `Dispose()`. Absent ones are passed over.
namespace pindra::utilities::Utils::DisposableUtils {

template <class Handle>
void Dispose(const Handle& disposable) {
    if (disposable)
        disposable->Dispose();
}

void DisposeAll(const std::ranges::range auto& disposables) {
    for (const auto& disposable : disposables)
        Dispose(disposable);
}

} // namespace pindra::utilities::Utils::DisposableUtils
