#pragma once

#include "engine/scene/Component.h"
#include "gameplay/core/PuzzleTypes.h"

#include <vector>

namespace pindra::gameplay {

class BoxController;

// The record of an older kind of level, which only holds its data. Levels are described by `LevelDescriptor`.
class Level final : public Component {
public:
    struct BoxItem {
        int n = 0;
        ColorType colorType = ColorType::None;
        ScrewType screwType = ScrewType::Cross;
        int starCount = 0;
    };

    std::vector<BoxItem> boxItems;
    int n = 0;
    Ref<BoxController> boxController;
};

} // namespace pindra::gameplay
