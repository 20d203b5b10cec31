#pragma once

#include "engine/ui/Image.h"
#include "scenes/theme/Node.h"
#include "scenes/theme/Palette.h"

namespace pindra::scenes {

// The chunky surface of buttons and ribbons: a shaded face on a darker rim and lip. It gives the labels on its face
// their outline, and goes grey while the control beside it is not interactable.
class GlossyLook final : public Component {
public:
    GlossyLook(const Tone& tone, Ref<Image> rim, Ref<Image> face) : _tone(tone), _rim(rim), _face(face) {}

    // The parent of what is written on it.
    SceneObject& Face() const { return _face->Object(); }

    void SetTone(const Tone& tone);

private:
    void OnEnable() override;
    void Repaint();

    Tone _tone;
    Ref<Image> _rim;
    Ref<Image> _face;
};

// Fills the object, which has its size by now.
Node<GlossyLook> AddGlossyLook(SceneObject& object, const Tone& tone, float radius);

} // namespace pindra::scenes
