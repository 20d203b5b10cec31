#include "framework/debug/DebugLauncher.h"

#include "engine/core/Screen.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Canvas.h"

namespace pindra::framework {

void DebugLauncher::OnEnable() {
    Object().SetSiblingIndex(0);
    if (Preferences::HasKey(_positionKey + "X"))
        Rectangle().SetAnchoredPosition(
            {Preferences::GetFloat(_positionKey + "X"), Preferences::GetFloat(_positionKey + "Y")});
    else
        ResetPosition();
}

void DebugLauncher::OnPointerUp(const PointerEvent& event) {
    if (!_isDrag && !event.isCancelled)
        OnTapped();
}

void DebugLauncher::OnDrag(const PointerEvent& event) {
    // A mouse can leave the screen, and a launcher left out there could never be fetched back.
    const Vec2 point = glm::clamp(event.position, Vec2(0), Vec2(Screen::Size()));
    Object().SetPosition({Vec2(Canvas::Around(Object()).ScreenToWorld(point)), Object().Position().z});
    _isDrag = true;
}

void DebugLauncher::OnEndDrag(const PointerEvent&) {
    const Vec2 position = Rectangle().AnchoredPosition();
    Preferences::SetFloat(_positionKey + "X", position.x);
    Preferences::SetFloat(_positionKey + "Y", position.y);
}

} // namespace pindra::framework
