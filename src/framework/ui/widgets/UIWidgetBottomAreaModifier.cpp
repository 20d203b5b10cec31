/*
 * Chooses between two bottom offsets for the target, once at start and again each time the
 * `SafeArea` reports its anchors while this is enabled.
 */
#include "framework/ui/widgets/UIWidgetBottomAreaModifier.h"

#include "engine/core/Screen.h"
#include "engine/ui/SafeArea.h"

namespace pindra::framework {

void UIWidgetBottomAreaModifier::OnEnable() {
    Object().RequireComponent<SafeArea>().Applied.Subscribe(WhileEnabled(),
                                                            [this](Vec2 anchorMin, Vec2) { Modify(anchorMin); });
}

void UIWidgetBottomAreaModifier::Modify(Vec2 anchorMin) {
    // 1080 by 2400 counts as tall; 1080 by 1920, about 1.78, does not.
    const bool isTall = Screen::Size().y / Screen::Size().x > EdgeAspectRatio;
    Target().SetOffsetMin(isTall && anchorMin.y <= Epsilon ? _parts.modifiedOffsetMin : _parts.defaultOffsetMin);
}

} // namespace pindra::framework
