#pragma once

#include "engine/assets/Localization.h"
#include "engine/render/Sprite.h"

#include <boost/describe.hpp>

namespace pindra::economy {

struct UIIconConfig {
    // Whether it replaces the tab's own icon and caption.
    bool IsOverride = false;

    Sprite Icon;
    LocalizedString LocalizedText;
};
BOOST_DESCRIBE_STRUCT(UIIconConfig, (), (IsOverride, Icon, LocalizedText))

struct UIBottomPanelConfig {
    UIIconConfig IconStore;
    UIIconConfig IconMain;
    UIIconConfig IconMeta;
};
BOOST_DESCRIBE_STRUCT(UIBottomPanelConfig, (), (IconStore, IconMain, IconMeta))

} // namespace pindra::economy
