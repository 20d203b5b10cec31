#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "framework/Basics.h"

namespace pindra::economy {

// How far it is to the next mechanic. It hides once all are unlocked.
class UIWidgetProgressFeatureFill final : public Component {
public:
    struct Parts {
        Ref<SceneObject> content;
        Ref<Slider> slider;
        Ref<Label> textFillPercent;
        Ref<Image> icon;
    };

    explicit UIWidgetProgressFeatureFill(const Parts& parts) : _parts(parts) {}

    // The bar grows by the share of the level just completed.
    void UpdateView(int completedLevelNumber);

private:
    Parts _parts;
};

} // namespace pindra::economy
