/*
 * Works out the normalized position that centres a point or an item, and moves the view there at
 * once or over several frames. The routines for points and items compute their target and hand it
 * to one shared animation.
 */
#include "utilities/ui/ScrollViewFocusExtensions.h"

#include "engine/async/Wait.h"
#include "engine/core/Time.h"

namespace pindra::utilities::ScrollViewFocusExtensions {

// With content 1000 wide, a viewport of 200 and no scaling, the travel is 800. A focus at 500
// wants an offset of 400, hence 0.5; one at 50 wants -50 and is clamped to 0.
Vec2 CalculateFocusedScrollPosition(const ScrollView& scrollView, Vec2 focusPoint) {
    // Content size and focus point are in the content's units; the scale brings them to those of
    // the viewport.
    const Vec2 scale = scrollView.Content().Object().LocalScale();
    const Vec2 viewport = scrollView.Viewport().Size();
    const Vec2 travel = scrollView.Content().Size() * scale - viewport;
    const Vec2 wanted = focusPoint * scale - viewport / 2.0f;

    Vec2 position = scrollView.NormalizedPosition();
    // Content that fits has no travel, and dividing by it would give a meaningless position.
    if (scrollView.IsHorizontal() && travel.x > 0)
        position.x = Clamp01(wanted.x / travel.x);
    if (scrollView.IsVertical() && travel.y > 0)
        position.y = Clamp01(wanted.y / travel.y);
    return position;
}

Vec2 CalculateFocusedScrollPosition(const ScrollView& scrollView, const RectTransform& item) {
    const RectTransform& content = scrollView.Content();
    // Going through world space lets the item sit at any depth below the content.
    const Vec3 centre = item.Object().TransformPoint({item.LocalRect().Centre(), 0});
    const Vec2 inContent = content.Object().InverseTransformPoint(centre);
    // Local points count from the pivot, focus points from the bottom left corner, so the corner
    // is subtracted.
    return CalculateFocusedScrollPosition(scrollView, inContent - content.LocalRect().min);
}

void FocusAtPoint(ScrollView& scrollView, Vec2 focusPoint) {
    scrollView.SetNormalizedPosition(CalculateFocusedScrollPosition(scrollView, focusPoint));
}

Task<> LerpToScrollPositionRoutine(Ref<ScrollView> scrollView, Vec2 targetNormalizedPos, float speed,
                                   std::function<void()> onComplete) {
    constexpr float FinalSpeed = 0.1f;
    const Vec2 initial = scrollView->NormalizedPosition();
    // The rate depends on the progress: with a speed of 2 it is 1.05 a second halfway. It stays
    // above zero to the end, so the loop finishes as long as time advances.
    for (float t = 0; speed > 0 && t < 1; t += Lerp(speed, FinalSpeed, t) * Time::DeltaSeconds()) {
        scrollView->SetNormalizedPosition(Lerp(initial, targetNormalizedPos, t));
        co_await NextFrame();
    }
    // The loop stops short of the target, as t leaves it on reaching 1; this lands on it exactly,
    // and does the whole move when the loop is skipped.
    scrollView->SetNormalizedPosition(targetNormalizedPos);
    if (onComplete)
        onComplete();
}

Task<> FocusAtPointRoutine(Ref<ScrollView> scrollView, Vec2 focusPoint, float speed, std::function<void()> onComplete) {
    // The target is computed once, before the animation, so later changes to the content do not
    // shift it.
    co_await LerpToScrollPositionRoutine(scrollView, CalculateFocusedScrollPosition(*scrollView, focusPoint), speed,
                                         std::move(onComplete));
}

Task<> FocusOnItemRoutine(Ref<ScrollView> scrollView, Ref<const RectTransform> item, float speed,
                          std::function<void()> onComplete) {
    co_await LerpToScrollPositionRoutine(scrollView, CalculateFocusedScrollPosition(*scrollView, *item), speed,
                                         std::move(onComplete));
}

void StartFocus(ScrollView& scrollView, const RectTransform& item, float speed, std::function<void()> onComplete) {
    scrollView.StartRoutine(FocusOnItemRoutine(scrollView, item, speed, std::move(onComplete)));
}

} // namespace pindra::utilities::ScrollViewFocusExtensions
