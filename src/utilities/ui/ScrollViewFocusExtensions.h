#pragma once

#include "engine/async/Task.h"
#include "engine/ui/ScrollView.h"

#include <functional>

// Brings something to the middle of a scroll view, as far as the view can go. A focus point is in the content's units
// from its bottom left corner.
namespace pindra::utilities::ScrollViewFocusExtensions {

// The normalized position. An axis that does not scroll, or whose content fits, keeps its value.
Vec2 CalculateFocusedScrollPosition(const ScrollView& scrollView, Vec2 focusPoint);
Vec2 CalculateFocusedScrollPosition(const ScrollView& scrollView, const RectTransform& item);

void FocusAtPoint(ScrollView& scrollView, Vec2 focusPoint);

// `speed` is the share of the way covered in a second at first, and falls to 0.1 at the target. With one of 0 or less
// the view is there at once.
Task<> LerpToScrollPositionRoutine(Ref<ScrollView> scrollView, Vec2 targetNormalizedPos, float speed,
                                   std::function<void()> onComplete = {});
Task<> FocusAtPointRoutine(Ref<ScrollView> scrollView, Vec2 focusPoint, float speed,
                           std::function<void()> onComplete = {});
Task<> FocusOnItemRoutine(Ref<ScrollView> scrollView, Ref<const RectTransform> item, float speed,
                          std::function<void()> onComplete = {});

// Runs for as long as the view stays enabled.
void StartFocus(ScrollView& scrollView, const RectTransform& item, float speed, std::function<void()> onComplete = {});

} // namespace pindra::utilities::ScrollViewFocusExtensions
