#include "engine/ui/SafeArea.h"

#include "engine/core/Screen.h"

namespace pindra::engine {

void SafeArea::OnEnable() {
    Screen::Changed().Subscribe(WhileEnabled(), [this] { Apply(); });
    Apply();
}

void SafeArea::Apply() {
    const Vec2 min = Screen::SafeArea().min / Screen::Size();
    const Vec2 max = Screen::SafeArea().max / Screen::Size();
    Rectangle().SetAnchors(min, max);
    Applied.Raise(min, max);
}

} // namespace pindra::engine
