#pragma once

#include "engine/ui/RectTransform.h"
#include "framework/Basics.h"

namespace pindra::framework {

// Lifts a rectangle off the bottom edge of a tall screen, where the system's gestures begin, unless the `SafeArea`
// beside it has done so already.
class UIWidgetBottomAreaModifier final : public RectComponent {
public:
    static constexpr float EdgeAspectRatio = 1.8f;
    static constexpr float Epsilon = 0.001f;

    struct Parts {
        Ref<RectTransform> targetRect; // Its own when absent.
        Vec2 modifiedOffsetMin{0, 110};
        Vec2 defaultOffsetMin{0, 0};
    };

    explicit UIWidgetBottomAreaModifier(const Parts& parts) : _parts(parts) {}

private:
    void OnEnable() override;
    void OnStart() override { Modify(Target().AnchorMin()); }

    RectTransform& Target() const { return _parts.targetRect ? *_parts.targetRect : Rectangle(); }
    void Modify(Vec2 anchorMin);

    Parts _parts;
};

} // namespace pindra::framework
