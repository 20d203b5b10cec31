/*
 * Shows a banner while saving fails, driven by two events: a change of the saving state and the
 * opening of a screen. `Show` and `Hide` share one tween, which both stop first.
 */
#include "framework/ui/UISavingNotice.h"

#include "engine/scene/SceneObject.h"
#include "engine/storage/Preferences.h"
#include "engine/tween/Tweens.h"
#include "framework/ui/UI.h"

namespace pindra::framework {

void UISavingNotice::OnStart() {
    Preferences::SavingChanged().Subscribe(*this, [this](bool isSaving) { isSaving ? Hide() : Show(); });
    UI::Instance()->OnScreenChanged.Subscribe(*this, [this](const std::string&) {
        if (!Preferences::IsSaving())
            Show();
    });
}

void UISavingNotice::Show() {
    // Restarts the full time: shown at 0 s and again at 3 s, the banner goes at 7.4 s, not 4.4 s.
    _fading.Kill();
    _parts.banner->SetActive(true);
    _parts.group->SetAlpha(1);
    _fading = Tweens::To(*_parts.group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, 0, 0.4s)
                  .WithDelay(ShownFor)
                  .InRealTime()
                  .OnComplete([this] { _parts.banner->SetActive(false); });
}

void UISavingNotice::Hide() {
    _fading.Kill();
    _parts.banner->SetActive(false);
}

} // namespace pindra::framework
