#include "scenes/common/NoticePopups.h"

#include "economy/app/PanelNames.h"
#include "framework/ui/UIMessagePopup.h"
#include "scenes/theme/Theme.h"

namespace pindra::scenes {

using namespace economy;

UIPopup& AddMessagePopup(SceneObject& popups) {
    const OverlayFrame popup =
        AddOverlay(popups, {.id = PopupName::MessagePopup, .isModal = false, .sortingOrder = SortingOrders::Toast});

    const auto toast = AddColumn(popup.safe, {.padding = Insets::All(Sizes::Margin), .fit = Fit::Both});
    toast.On({0.5f, 0.7f}).With<CanvasGroup>().With<PopIn>(0.8f);
    AddOutlinedBox(toast, Palette::Navy, Tones::Purple.light);
    const auto message = AddLabel(toast, TextStyles::Message);

    return popup.WithView<UIMessagePopup>({.canvasGroup = toast, .textMessage = message});
}

UIPopup& AddLoadingPopup(SceneObject& popups) {
    const OverlayFrame popup =
        AddOverlay(popups, {.id = PopupName::LoadingPopup, .sortingOrder = SortingOrders::Blocker});

    const auto column = AddColumn(popup.safe);
    AddSpinner(column);
    AddText(column, "common.please_wait", TextStyles::Value);
    return popup.panel;
}

} // namespace pindra::scenes
