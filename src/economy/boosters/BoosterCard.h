#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/Basics.h"

namespace pindra::economy {

// What both booster popups show of their booster.
struct BoosterCard {
    // A count is shown only from 2 up.
    void Show(Sprite icon, std::string_view title, std::string_view description, unsigned count) const;

    Ref<Image> iconBig;
    Ref<Label> textTitle;
    Ref<Label> textDescription;
    Ref<Label> textCount;
};

} // namespace pindra::economy
