/*
 * Keeps a bomb's badge in step with its count and its waiting state. Initialization sets the first
 * number and the draw order, and later calls change the count or wake the bomb. Both paths store
 * their value first and then go through ShowSteps, which picks the tint from the two together.
 */
#include "gameplay/mechanics/ScrewBomb.h"

#include "engine/tween/Tweens.h"
#include "gameplay/board/BoardLayers.h"

#include <string>

namespace pindra::gameplay {
namespace {

// From here down the number is red.
constexpr int UrgentSteps = 2;

constexpr Color LiveColor = Color::White();
constexpr Color UrgentColor = Color::Hex(0xff7a66);
constexpr Color WaitingColor = Color::Hex(0xb4bbd0);

} // namespace

void ScrewBomb::Initialization(int steps, int layer) {
    SetBombStepsCount(steps);
    _parts.bombRoot->SetActive(true);
    _parts.sr->OwnMaterial().SetRenderQueue(RenderQueueOf(BoardPart::Mechanic, layer));
    _parts.text->OwnMaterial().SetRenderQueue(RenderQueueOf(BoardPart::MechanicTrim, layer));
}

void ScrewBomb::PlaceBadge(const BombBadgeSpot& spot) {
    _parts.bombRoot->SetLocalPosition(Vec3(spot.at, 0));
    // Pop overwrites the scale of bombRoot, so a mirroring kept there would be lost at the next
    // pop.
    _parts.sr->Object().SetLocalScale(Vec3(spot.facing, 1));
}

void ScrewBomb::SetBombStepsCount(int steps) {
    const std::string number = std::to_string(steps);
    // The first number fills an empty text and does not pop, nor does a repeated one; going from 5
    // to 4 does.
    const bool isTick = !_parts.text->Text().empty() && _parts.text->Text() != number;
    _parts.text->SetText(number);
    _steps = steps;
    ShowSteps();
    if (isTick)
        Pop();
}

// It pops as it wakes, so that the player sees which bomb has started to count.
void ScrewBomb::SetWaiting(bool isWaiting) {
    if (isWaiting == _isWaiting)
        return;
    _isWaiting = isWaiting;
    _parts.sr->SetSprite(Sprite(isWaiting ? "puzzle/board/bomb-waiting" : "puzzle/board/bomb"));
    ShowSteps();
    if (!isWaiting)
        Pop();
}

void ScrewBomb::ShowSteps() {
    // Waiting outranks urgency: a waiting bomb with 1 step left is still grey.
    _parts.text->SetTint(_isWaiting ? WaitingColor : _steps <= UrgentSteps ? UrgentColor : LiveColor);
}

void ScrewBomb::Pop() {
    SceneObject& root = *_parts.bombRoot;
    // A pop still running would go on writing the same scale.
    Tweens::Kill(root);
    root.SetLocalScale(1.35f);
    Tweens::Scale(root, 1, 0.3s).WithEase(Ease::OutBack);
}

void ScrewBomb::BombExplosion() {
    _parts.bombRoot->SetActive(false);
    if (_parts.blast)
        Object().Instantiate("Blast", _parts.blast);
}

} // namespace pindra::gameplay
