/*
 * Builds the notices that appear over the game: a message toast, a banner about saving and a box
 * for waiting. All three use the same box, which sizes itself to its content and pops in. The
 * toast and the waiting box are popups, while the banner is a layer with its own canvas.
 */
#include "scenes/common/NoticePopups.h"

#include "economy/app/PanelNames.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SafeArea.h"
#include "framework/ui/UIMessagePopup.h"
#include "framework/ui/UISavingNotice.h"
#include "scenes/theme/Theme.h"

namespace pindra::scenes {

using namespace economy;

namespace {

Node<> AddNoticeBox(SceneObject& parent, Insets padding) {
    const auto box = AddColumn(parent, {.spacing = Sizes::Gap, .padding = padding, .fit = Fit::Both});
    AddOutlinedBox(box, Palette::Navy, Tones::Purple.light);
    return box.With<PopIn>(0.8f);
}

} // namespace

UIPopup& AddMessagePopup(SceneObject& popups) {
    const OverlayFrame popup =
        AddOverlay(popups, {.id = PopupName::MessagePopup, .isModal = false, .sortingOrder = SortingOrders::Toast});

    // The canvas group covers the whole toast, so the view can fade the box and its text together.
    const auto toast = AddNoticeBox(popup.safe, Insets::All(Sizes::Margin)).On({0.5f, 0.7f}).With<CanvasGroup>();
    const auto message = AddLabel(toast, TextStyles::Message);

    return popup.WithView<UIMessagePopup>({.canvasGroup = toast, .textMessage = message});
}

void AddNotSavingBanner(SceneObject& canvas) {
    const auto layer = AddGroup(canvas, "NotSaving").With<Canvas>(CanvasOptions{.sortingOrder = SortingOrders::Toast});
    const auto safe = AddGroup(layer, "Safe").With<SafeArea>();
    const auto banner = AddNoticeBox(safe, Insets::All(Sizes::Gap)).On({0.5f, 0.78f}).Hidden();
    AddText(banner, "common.not_saving", TextStyles::Value);
    AddText(banner, "common.not_saving_detail", TextStyles::Wrapped(TextStyles::Outlined(38)))
        .Width(Sizes::CardContentWidth);
    // The notice sits on the layer, which stays active, and only the banner inside starts hidden.
    // On the banner itself it could not run while that is hidden.
    layer.With<UISavingNotice>(UISavingNotice::Parts{.banner = banner.Object(), .group = banner.With<CanvasGroup>()});
}

UIPopup& AddLoadingPopup(SceneObject& popups) {
    const OverlayFrame popup =
        AddOverlay(popups, {.id = PopupName::LoadingPopup, .sortingOrder = SortingOrders::Blocker});

    const auto box = AddNoticeBox(popup.safe, Insets::All(2 * Sizes::Gap));
    AddSpinner(box);
    AddText(box, "common.please_wait", TextStyles::Value);
    // There is no view and no close button here, so the popup's own panel is returned as it is.
    return popup.panel;
}

} // namespace pindra::scenes
