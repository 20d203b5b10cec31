#include "framework/ui/UISavingNotice.h"

#include "engine/scene/SceneObject.h"
#include "engine/storage/Preferences.h"

namespace pindra::framework {

void UISavingNotice::OnCreate() {
    Follow(Preferences::IsSaving());
    Preferences::SavingChanged().Subscribe(*this, [this](bool isSaving) { Follow(isSaving); });
    _parts.dismiss->OnClick.Subscribe(*this, [this] { _parts.banner->SetActive(false); });
}

void UISavingNotice::Follow(bool isSaving) {
    _parts.banner->SetActive(!isSaving);
}

} // namespace pindra::framework
