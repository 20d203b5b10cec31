#include "economy/features/UIProgressFeatureUnlockedPopup.h"

#include "economy/app/EconomicsApp.h"

namespace pindra::economy {

void UIProgressFeatureUnlockedPopup::SetData(const std::any& data) {
    if (const auto* context = std::any_cast<UIContext>(&data))
        _parts.iconBig->SetSprite(context->IconBig);
}

void UIProgressFeatureUnlockedPopup::OnEnable() {
    _parts.buttonClose->OnClick.Subscribe(WhileEnabled(),
                                          [] { ResolveService<EconomicsApp>().ProgressFeatureUnlockedClose(); });
}

} // namespace pindra::economy
