/*
 * Switches a tab between its selected and unselected looks and reports its clicks. A click runs
 * the action given in Setup and then raises the event with the index, but does not change the
 * look: whoever listens calls Select and UnSelect. Colours and extra objects change at once, while
 * the icon and the text move in a single tween.
 */
#include "economy/main_screen/UIButtonBottomPanel.h"

#include "engine/tween/Tweens.h"

namespace pindra::economy {

namespace {

Tween MoveToHeight(RectTransform& rectangle, float y, Seconds duration) {
    return Tweens::Value(rectangle, rectangle.AnchoredPosition().y, y, duration, [&rectangle](float height) {
        // The x is read again at each step, so only the height is animated.
        rectangle.SetAnchoredPosition({rectangle.AnchoredPosition().x, height});
    });
}

} // namespace

void UIButtonBottomPanel::OnCreate() {
    _parts.button->Clicked.Subscribe(this, &UIButtonBottomPanel::OnClicked);
}

void UIButtonBottomPanel::Setup(int index, std::function<void()> actionOnClick) {
    _index = index;
    _actionOnClick = std::move(actionOnClick);
}

void UIButtonBottomPanel::OnClicked() {
    if (_actionOnClick)
        _actionOnClick();
    ActionClickedOnIndex.Raise(_index);
}

void UIButtonBottomPanel::SetSelected(bool isSelected, bool isInstant) {
    const Look& look = isSelected ? _parts.select : _parts.unSelect;
    _parts.layoutElement->SetFlexible(1);
    _parts.underlay->SetTint(look.colorUnderlay);
    _parts.underlay->SetRaycastTarget(!isSelected);
    _parts.overlay->SetTint(look.colorOverlay);
    for (const Ref<SceneObject>& object : _parts.select.additionalObjects)
        object->SetActive(isSelected);
    // Both lists are set on each call, so the objects of the look being left are hidden as well.
    for (const Ref<SceneObject>& object : _parts.unSelect.additionalObjects)
        object->SetActive(!isSelected);

    // The colours and objects are already set here. Without the rectangle the text neither moves
    // nor fades.
    if (!_parts.iconRectangle)
        return;
    // A move that is still running would otherwise write the same scale, heights and alpha as the
    // new one.
    _move.Kill();
    _move = isSelected ? MoveTo(look, 1, Ease::InSine) : MoveTo(look, 0, Ease::OutSine);
    if (isInstant)
        _move.Complete();
}

Tween UIButtonBottomPanel::MoveTo(const Look& look, float textAlpha, Ease ease) {
    RectTransform& icon = *_parts.iconRectangle;
    Label& text = *_parts.text;
    // The joined tweens run alongside the scale, so the whole move takes one Duration, 0.15 s, and
    // not four.
    return Tweens::Sequence(*this)
        .Append(Tweens::Scale(icon.Object(), look.iconScale, Duration).WithEase(ease))
        .Join(MoveToHeight(icon, look.iconAnchorPosY, Duration).WithEase(ease))
        .Join(Tweens::To(text, &Label::Alpha, &Label::SetAlpha, textAlpha, Duration).WithEase(ease))
        .Join(MoveToHeight(text.Rectangle(), look.textAnchorPosY, Duration).WithEase(ease));
}

void UIButtonBottomPanel::SetLocked(bool isLocked) {
    _parts.button->SetEnabled(!isLocked);
    if (_parts.icon)
        _parts.icon->SetSprite(isLocked ? _parts.iconLock : _parts.iconUnLock);
}

} // namespace pindra::economy
