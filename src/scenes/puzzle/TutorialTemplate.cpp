/*
 * Turns a text term and an optional point into a template for a tutorial: a message in a bubble
 * and, if there is a point, a hand that taps at it. Nothing is built until the template is called.
 */
#include "scenes/puzzle/TutorialTemplate.h"

#include "engine/assets/Localization.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/Tweens.h"
#include "gameplay/tutorial/Tutorial.h"
#include "gameplay/tutorial/TutorialHand.h"
#include "scenes/puzzle/StageArt.h"

namespace pindra::scenes {

namespace {

constexpr float WidestLine = 950;
constexpr float BubblePadding = 44;

SceneObject& AddMessage(SceneObject& tutorial, const std::string& text, const MaterialPtr& material) {
    SceneObject& message = AddChildAt(tutorial, "Message", {0, gameplay::StageLayout::TutorialHeight / 2 + 6});
    auto& line = message.AddComponent<TextMesh>(text, TextStyle{.size = 42, .minFitScale = 0.5f}, Vec2(WidestLine, 0));
    line.SetSharedMaterial(material);
    line.SetSortingOrder(1);

    SpriteRenderer& bubble = AddPicture(message, "puzzle/tutorial/bubble", material, 0);
    const float width = std::min(line.LocalBounds().Size().x, WidestLine) + 2 * BubblePadding;
    bubble.SetSize({width / SpriteRenderer::CanvasUnitsPerWorldUnit, bubble.Size().y});
    return message;
}

// The finger comes down on the screw, and a ring spreads from where it touched.
void AddHand(SceneObject& tutorial, Vec2 pointAt, const MaterialPtr& material) {
    SceneObject& hand = tutorial.CreateChild("Hand");
    hand.AddComponent<gameplay::TutorialHand>(pointAt);

    constexpr Seconds Beat = 0.5s;
    SceneObject& finger = AddChildAt(hand, "Finger", {16, -20});
    finger.SetLocalRotation(RotationZ(25));
    AddPicture(finger, "puzzle/tutorial/hand", material, 3);
    // The finger starts at its nearest to the point, moves away for one beat and comes back in the
    // next.
    Tweens::LocalMove(finger, {42, -58, 0}, Beat).WithEase(Ease::InOutSine).WithLoops(Tween::Endless, Loop::Yoyo);

    SpriteRenderer& ring = AddPicture(hand, "puzzle/tutorial/ring", material, 2);
    // One ring lasts two beats, 1 s, as long as the finger's way out and back, so a new ring
    // starts whenever the finger is down. Halfway through, its size is 1.4 and its alpha 0.5.
    Tweens::Progress(ring, 2 * Beat, [&ring](float progress) {
        ring.SetSize(Vec2(Lerp(0.9f, 1.9f, progress)));
        ring.SetTint(Color::White().WithAlpha(1 - progress));
    }).WithLoops(Tween::Endless);
}

} // namespace

Template TutorialTemplate(std::string term, std::optional<Vec2> pointAt) {
    // Term and point are captured by value, so the template can be kept and called after this
    // function returns. The text is looked up at each call, and so follows the language of that
    // moment.
    return [term = std::move(term), pointAt](SceneObject& tutorial) {
        const MaterialPtr material = Share(Material("sprite", TutorialQueue));
        tutorial.AddComponent<gameplay::TutorialMessage>(AddMessage(tutorial, Localization::Text(term), material));
        if (pointAt)
            AddHand(tutorial, *pointAt, material);
    };
}

} // namespace pindra::scenes
