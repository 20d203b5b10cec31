/*
 * Pops the message in after a short delay, and shrinks it away at the first change of the boxes.
 */
#include "gameplay/tutorial/Tutorial.h"

#include "engine/tween/Tweens.h"
#include "gameplay/core/GameEvent.h"

namespace pindra::gameplay {

void TutorialMessage::OnCreate() {
    _message->SetLocalScale(0);
    Tweens::Scale(*_message, 1, 0.35s).WithEase(Ease::OutBack).WithDelay(0.2s).OwnedBy(_untilDismissed);
    GameEvent::BoxesChanged->Subscribe(_untilDismissed, [this] { Dismiss(); });
}

void TutorialMessage::Dismiss() {
    // Ends the subscription, so that a later change cannot dismiss again, and a pop-in still
    // running.
    _untilDismissed.Reset();
    Tweens::Scale(*_message, 0, 0.25s).WithEase(Ease::InBack).OnComplete([this] { Object().SetActive(false); });
}

} // namespace pindra::gameplay
