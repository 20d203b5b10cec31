#pragma once

#include "engine/core/Basics.h"

#include <cstdint>
#include <string_view>

namespace pindra::engine {

// One bit for each layer.
using LayerMask = std::uint32_t;

// The 32 layers that physics and cameras filter scene objects by. Layer 0 is "Default".
namespace Layers {

inline constexpr int Count = 32;
inline constexpr int Default = 0;
inline constexpr LayerMask All = ~LayerMask{0};

// The number of the layer with this name, which takes the next free one at its first use in a run.
int Define(std::string_view name);

// -1 when no layer has the name.
int Find(std::string_view name);

// Empty for a number that is no layer.
constexpr LayerMask Mask(int layer) {
    return layer >= 0 && layer < Count ? LayerMask{1} << layer : 0;
}

inline LayerMask Mask(std::string_view name) {
    return Mask(Find(name));
}

} // namespace Layers
} // namespace pindra::engine
