#include "gameplay/mechanics/ScrewBomb.h"

#include "engine/tween/Tweens.h"
#include "gameplay/board/BoardLayers.h"

#include <string>

namespace pindra::gameplay {
namespace {

// From here down the number is red.
constexpr int UrgentSteps = 2;

} // namespace

void ScrewBomb::Initialization(int steps, int layer) {
    SetBombStepsCount(steps);
    _parts.bombRoot->SetActive(true);
    _parts.sr->OwnMaterial().SetRenderQueue(RenderQueueOf(BoardPart::Mechanic, layer));
    _parts.text->OwnMaterial().SetRenderQueue(RenderQueueOf(BoardPart::MechanicTrim, layer));
}

void ScrewBomb::SetBombStepsCount(int steps) {
    const std::string number = std::to_string(steps);
    const bool isTick = !_parts.text->Text().empty() && _parts.text->Text() != number;
    _parts.text->SetText(number);
    _parts.text->SetTint(steps <= UrgentSteps ? Color::Hex(0xff7a66) : Color::White());

    if (isTick) {
        SceneObject& root = *_parts.bombRoot;
        Tweens::Kill(root);
        root.SetLocalScale(1.35f);
        Tweens::Scale(root, 1, 0.3s).WithEase(Ease::OutBack);
    }
}

void ScrewBomb::BombExplosion() {
    _parts.bombRoot->SetActive(false);
    if (_parts.blast)
        Object().Instantiate("Blast", _parts.blast);
}

} // namespace pindra::gameplay
