#pragma once

#include "engine/core/Color.h"

#include <boost/describe.hpp>

namespace pindra::meta {

// The sky behind a location. It runs from `Color0` at the height `Min` to `Color1` at `Max`, in screen heights from
// the bottom. A `Pow` above 1 gives the lower colour more room.
struct BackgroundGradient {
    float Min = 0;
    float Max = 1;
    float Pow = 1;
    Color Color0;
    Color Color1;
};
BOOST_DESCRIBE_STRUCT(BackgroundGradient, (), (Min, Max, Pow, Color0, Color1))

} // namespace pindra::meta
