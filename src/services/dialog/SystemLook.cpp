/*
 * Builds the shared pieces of the plain look, from whole layers down to single labels. CreateLayer
 * makes a persistent canvas whose CanvasGroup refuses input during the fade, and HasComeIn reads
 * that same state back for parts that handle their own taps. The other functions add children to a
 * given parent and return the new part for further setup; AddButton is itself made of AddPanel and
 * AddLabel.
 */
#include "services/dialog/SystemLook.h"

#include "engine/scene/Scenes.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace pindra::services::SystemLook {

namespace {

constexpr float RoundedArtRadius = 48;
constexpr float ButtonCorner = 40;
constexpr float PressedAlpha = 0.7f;

} // namespace

SceneObject& CreateLayer(std::string name, Layer layer, const Template& build) {
    return Scenes::Persistent().Instantiate(std::move(name), [&](SceneObject& root) {
        root.AddComponent<Canvas>(CanvasOptions{.sortingOrder = static_cast<int>(layer)});
        // A layer comes up under a finger that was on its way to what lies beneath, often a second tap on the
        // button that opened it: what it shows takes no tap until it has faded in, as the game's popups do.
        CanvasGroup& group = root.AddComponent<CanvasGroup>();
        group.SetAlpha(0);
        group.SetInteractable(false);
        // Real time keeps the fade going while game time stands still; otherwise the layer could
        // stay invisible and take no taps.
        Tweens::To(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, 1, 0.15s).InRealTime().OnComplete([&group] {
            group.SetInteractable(true);
        });
        build(root);
    });
}

// Walks from the part up to the root. One enabled group that is not interactable is enough for
// false, so a part in a layer that is still fading gets false however deep it sits.
bool HasComeIn(const SceneObject& part) {
    for (const SceneObject* object = &part; object; object = object->Parent()) {
        const CanvasGroup* const group = object->GetComponent<CanvasGroup>();
        if (group && group->IsEnabled() && !group->IsInteractable())
            return false;
    }
    return true;
}

Image& AddPanel(SceneObject& parent, const Placement& placement, Color color, float cornerRadius) {
    SceneObject& object = RectTransform::CreateChild(parent, "Panel", placement).Object();
    Image& panel = object.AddComponent<Image>(cornerRadius > 0 ? Sprite("ui/rounded") : Sprite(), color);
    // The art's corners have a radius of 48, so a wish for 24 scales its border by 0.5. A radius
    // of 0 uses an empty sprite instead, with square corners.
    panel.SetBorderScale(cornerRadius / RoundedArtRadius);
    panel.SetRaycastTarget(true);
    return panel;
}

Label& AddParagraph(SceneObject& column, std::string_view text, const TextStyle& style) {
    // The size is a starting value: the fitter replaces the height once the text is laid out.
    Label& label = AddLabel(column, Placement::Centred({Canvas::ReferenceWidth, style.size}), text, style);
    label.Object().AddComponent<LabelFitter>(Fit::Height);
    return label;
}

Label& AddLabel(SceneObject& parent, const Placement& placement, std::string_view text, const TextStyle& style) {
    return RectTransform::CreateChild(parent, "Label", placement).Object().AddComponent<Label>(text, style);
}

SceneObject& AddButton(SceneObject& parent, const Placement& placement, const ButtonOptions& options) {
    Image& face = AddPanel(parent, placement, options.fill, ButtonCorner);
    SceneObject& button = face.Object();
    // AddPanel calls every object "Panel", so the button gets its own name here to be found by.
    button.SetName(options.name);
    AddLabel(button, Placement::Fill(Insets::Symmetric(Gap / 2, 0)), options.text,
             {.size = Body.size, .color = options.textColor, .minFitScale = 0.5f, .isRichText = false});

    button.AddComponent<Button>().Clicked.Subscribe(button, options.onClick);
    // The button's own group dims the face and the label together and leaves the layer's group,
    // which runs the fade, alone.
    CanvasGroup& group = button.AddComponent<CanvasGroup>();
    PressArea& press = button.AddComponent<PressArea>();
    press.Pressed.Subscribe(group, [&group] { group.SetAlpha(PressedAlpha); });
    press.Released.Subscribe(group, [&group] { group.SetAlpha(1); });
    return button;
}

} // namespace pindra::services::SystemLook
