/*
 * Fills the popup with the icon and hint of one mechanic, and passes a click on its close button
 * to the app.
 */
#include "economy/features/UIProgressFeatureUnlockedPopup.h"

#include "economy/app/EconomicsApp.h"
#include "engine/assets/Localization.h"

namespace pindra::economy {

void UIProgressFeatureUnlockedPopup::SetData(const std::any& data) {
    const auto* const context = std::any_cast<UIContext>(&data);
    // Data of another type, or none at all, leaves the popup as it was.
    if (!context)
        return;

    _parts.iconBig->SetSprite(context->IconBig);
    // Rope looks for "feature.hint.Rope" and falls back to the shared "feature.hint".
    const std::string ownHint = "feature.hint." + context->FeatureId;
    _parts.textHint->SetText(Localization::Text(Localization::HasTerm(ownHint) ? ownHint : "feature.hint"));
}

void UIProgressFeatureUnlockedPopup::OnEnable() {
    _parts.buttonClose->OnClick.Subscribe(WhileEnabled(),
                                          [] { ResolveService<EconomicsApp>().ProgressFeatureUnlockedClose(); });
}

} // namespace pindra::economy
