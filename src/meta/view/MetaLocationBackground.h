#pragma once

#include "engine/render/Drawable.h"
#include "engine/tween/Tween.h"
#include "meta/config/BackgroundGradient.h"

#include <optional>

namespace pindra::meta {

// Blends the sky from one location's gradient to the next.
class MetaLocationBackground final : public Component {
public:
    struct Parts {
        Ref<Drawable> renderer;
        Ease transition = Ease::InOutSine;
        BackgroundGradient defaultGradient; // For a location without one.
    };

    explicit MetaLocationBackground(const Parts& parts) : _parts(parts) {}

    // At once for a duration of 0.
    void SetBackground(const std::optional<BackgroundGradient>& target, Seconds switchDuration);

    // For a caller that times the blend itself. `t` is clamped to 0 to 1.
    void ShowBetween(const BackgroundGradient& from, const BackgroundGradient& to, float t);

private:
    void Show(const BackgroundGradient& gradient);

    Parts _parts;
    BackgroundGradient _shown;
    Tween _blend;
};

} // namespace pindra::meta
