/*
 * Plays a message as one tween sequence that each `SetData` starts afresh: opaque at once, held
 * for a second, faded out over a quarter of one, then the context's callback.
 */
#include "framework/ui/UIMessagePopup.h"

#include "engine/tween/Tweens.h"

namespace pindra::framework {

void UIMessagePopup::SetData(const std::any& data) {
    const auto* const context = std::any_cast<UIContext>(&data);
    if (!context)
        return;

    _parts.textMessage->SetText(context->MessageText);

    CanvasGroup& group = *_parts.canvasGroup;
    // Stopped before the alpha is reset, or the earlier fade would go on dimming the new message.
    _cachedSequence.Kill();
    Tweens::Kill(group);
    group.SetAlpha(0);

    const auto fadeTo = [&](float alpha, Seconds duration) {
        return Tweens::To(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, duration);
    };
    _cachedSequence = Tweens::Sequence(*this)
                          .Append(fadeTo(1, 0s))
                          .AppendInterval(1s)
                          .Append(fadeTo(0, 0.25s).WithEase(Ease::InSine))
                          .OnComplete(context->OnCompletedShow);
}

} // namespace pindra::framework
