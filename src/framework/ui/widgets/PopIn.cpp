#include "framework/ui/widgets/PopIn.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "framework/ui/panels/UIPanel.h"

namespace pindra::framework {

void PopIn::OnCreate() {
    UIPanel* const panel = Object().GetComponentInParent<UIPanel>();
    if (panel && _kind == Kind::Page)
        _panel = *panel;
    if (!panel || !panel->IsShownUnasked())
        return;
    CanvasGroup* const group = Object().GetComponent<CanvasGroup>();
    _group = group ? *group : Object().AddComponent<CanvasGroup>();
}

// Cut short by a hiding, the growth starts over at the next showing; till then nothing shows to be tapped.
void PopIn::OnEnable() {
    constexpr Seconds growth = 0.3s;
    if (_panel && _panel->HasComeIn())
        _panel->TakeNoTapFor(_delay + growth);
    Object().SetLocalScale(_startScale);
    if (_group)
        _group->SetInteractable(false);
    Tweens::Scale(Object(), 1, growth)
        .WithEase(Ease::OutBack)
        .WithDelay(_delay)
        .InRealTime()
        .OwnedBy(WhileEnabled())
        .OnComplete([this] {
            if (_group)
                _group->SetInteractable(true);
        });
}

} // namespace pindra::framework
