/*
 * Puts up the boot screen: a canvas with a negative sorting order, a gradient sky and the title
 * over it, which springs to full size.
 */
#include "scenes/boot/BootScreen.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "scenes/Game.h"

namespace pindra::scenes {

void BuildBootScreen(SceneObject& scene) {
    SceneObject& screen = scene.CreateChild("BootScreen");
    screen.AddComponent<Canvas>(CanvasOptions{.sortingOrder = -100});

    Image& sky = RectTransform::CreateChild(screen, "Sky").Object().AddComponent<Image>();
    sky.SetGradient(Color::Hex(0x58b7f5), Color::Hex(0x5a55d6));

    SceneObject& title = RectTransform::CreateChild(screen, "Title", Placement::Centred({960, 320}, {0, 160})).Object();
    title.AddComponent<Label>(
        GameName,
        TextStyle{.size = 230, .outlineWidth = 0.07f, .outlineColor = Color::Hex(0x2b2a7a), .shadowDepth = 0.06f});
    // The start scale must be set before the tween, which then runs from 0.7, overshoots 1 a
    // little and settles there.
    title.SetLocalScale(0.7f);
    Tweens::Scale(title, 1, 0.5s).WithEase(Ease::OutBack);
}

} // namespace pindra::scenes
