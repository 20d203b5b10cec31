/*
 * Plays one short flight of the text for each click, restarting it if the last one has not ended.
 */
#include "economy/main_screen/UIWidgetFlyingTextOnClick.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"

namespace pindra::economy {

void UIWidgetFlyingTextOnClick::OnCreate() {
    Object().RequireComponent<Button>().Clicked.Subscribe(this, &UIWidgetFlyingTextOnClick::Fly);
}

void UIWidgetFlyingTextOnClick::Fly() {
    // Otherwise the earlier flight would go on moving and fading the text, and would hide it in
    // the middle of the new one.
    _sequence.Kill();

    RectTransform& rectangle = _text->Rectangle();
    rectangle.SetAnchoredPosition({0, 0});
    _text->SetAlpha(1);
    _text->Object().SetActive(true);

    const Tween rise = Tweens::To(rectangle, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition,
                                  {0, _textAnchorTopPosY}, 0.3s);
    // The steps follow one another: 0.3 s of rising, 0.3 s of rest and 0.25 s of fading, 0.85 s in
    // all.
    _sequence = Tweens::Sequence(*this)
                    .Append(rise.WithEase(Ease::OutSine))
                    .AppendInterval(0.3s)
                    .Append(Tweens::To(*_text, &Label::Alpha, &Label::SetAlpha, 0, 0.25s).WithEase(Ease::InSine))
                    .OnComplete([this] { _text->Object().SetActive(false); });
}

} // namespace pindra::economy
