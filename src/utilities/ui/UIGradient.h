#pragma once

#include "engine/ui/Image.h"

namespace pindra::utilities {

struct GradientSettings {
    Color color1; // At the far end.
    Color color2;
    float angle = 0; // 0 runs from bottom to top, 90 from left to right.

    // The angle is that in a square, which is then stretched over the rectangle.
    bool ignoreRatio = true;
};

// Multiplies the colours of the image or label beside it by a linear gradient.
class UIGradient final : public RectComponent, public IMeshEffect {
public:
    explicit UIGradient(const GradientSettings& settings = {}) : _settings(settings) {}

    GradientSettings& Settings() { return _settings; }

    void ModifyMesh(Mesh& mesh) const override;

private:
    GradientSettings _settings;
};

// Marks a graphic, by default the one beside it, whose mesh effects change from frame to frame. No graphic keeps its
// vertices between two draws, so there is no rebuild to ask for: such changes always show at once.
class SetDirty final : public Component {
public:
    explicit SetDirty(Ref<Graphic> graphic = nullptr) : _graphic(graphic) {}

    Ref<Graphic> Target() const { return _graphic; }

private:
    void OnCreate() override;

    Ref<Graphic> _graphic;
};

} // namespace pindra::utilities
