/*
 * Fills the store once, on creation, and on every enabling returns it to the top and reports the
 * showing to analytics.
 */
#include "monetisation/store/UIStorePanel.h"

#include "framework/ui/panels/UIPanel.h"
#include "monetisation/analytics/AnalyticsWrapperService.h"
#include "monetisation/store/StoreService.h"

namespace pindra::monetisation {

void UIStorePanel::OnCreate() {
    const StoreService& store = ResolveService<StoreService>();
    // Passed down to the cards, which then draw their icons at order 1 in a screen or 101 in a
    // popup.
    const bool isInsideScreen = Object().GetComponent<UIScreen>() != nullptr;
    store.UIStoreConfig().FillStoreContent(store.StoreConfig().GroupList, *_parts.parentContent, isInsideScreen);
}

void UIStorePanel::OnEnable() {
    _parts.parentContent->SetLocalPosition(Vec3(0));
    ResolveService<AnalyticsWrapperService>().StoreShow();
}

} // namespace pindra::monetisation
