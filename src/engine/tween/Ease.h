#pragma once

#include "engine/core/Basics.h"

namespace pindra::engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
};

// Exactly 0 up to a progress of 0 and exactly 1 from 1 on. In between, the "back" eases overshoot by a tenth.
float Eased(Ease ease, float progress);

} // namespace pindra::engine
