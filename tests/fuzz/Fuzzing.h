#pragma once

// What the fuzzers share. Each one hands every input to one reader of outside data. A `DataError` is a sound answer,
// and so is a load that keeps the promises of the reader's header. Anything else that leaves the reader, a crash, a
// hang or a runaway allocation is a fault, which libFuzzer reports with the input that caused it.

#include "engine/assets/JsonField.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace pindra::fuzz {

// A quiet engine for the whole run, for readers that need the assets or the preferences.
void StartEngine();

[[noreturn]] void Fault(std::string_view what);

inline void Check(bool holds, std::string_view what) {
    if (!holds)
        Fault(what);
}

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

} // namespace pindra::fuzz
