/*
 * Paints a rim, a face and the outlines of the labels on the face in one tone, or in grey while
 * the control on the same object is not interactable. It repaints when enabled, when the tone is
 * set and when the control changes.
 */
#include "scenes/theme/GlossyLook.h"

#include "engine/ui/Button.h"
#include "scenes/theme/Elements.h"

namespace pindra::scenes {

void GlossyLook::SetTone(const Tone& tone) {
    _tone = tone;
    Repaint();
}

void GlossyLook::OnEnable() {
    if (Control* const control = Object().GetComponent<Control>())
        control->InteractableChanged.Subscribe(WhileEnabled(), [this](bool) { Repaint(); });
    // Catches up with changes made while the look was disabled and not subscribed.
    Repaint();
}

void GlossyLook::Repaint() {
    const Control* const control = Object().GetComponent<Control>();
    const Tone& tone = control && !control->IsInteractable() ? Tones::Grey : _tone;

    _rim->SetTint(tone.dark);
    _face->SetGradient(tone.light, tone.base);
    // Hidden labels are included, so that they have the right outline once they show.
    for (Label* const label : Face().GetComponentsInChildren<Label>(Inactive::Include)) {
        TextStyle style = label->Style();
        style.outlineColor = tone.dark;
        label->SetStyle(style);
    }
}

Node<GlossyLook> AddGlossyLook(SceneObject& object, const Tone& tone, float radius) {
    const float height = object.RequireComponent<RectTransform>().Size().y;
    const float rim = std::min(Sizes::Rim, height * 0.045f);
    const float lip = std::min(20.0f, height * 0.12f);
    // At a height of 100, with a rim of 4.5 and a lip of 12, the face is 83.5 high, so its radius
    // is capped at 41.75.
    const float faceRadius = std::min(radius - rim, (height - rim - lip) / 2);

    const auto rimImage = AddRounded(object, tone.dark, radius);
    const auto face = AddRounded(object, {}, faceRadius).Fill({rim, rim, rim, lip});
    face->SetGradient(tone.light, tone.base);

    const auto gloss = AddRounded(face, {}, faceRadius);
    gloss->SetSprite(Sprite("ui/gloss"));
    return object.AddComponent<GlossyLook>(tone, rimImage, face);
}

} // namespace pindra::scenes
