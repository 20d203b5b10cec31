/*
 * Keeps objects in step with the saved no-ads flag, both when the widget is enabled and whenever
 * the flag's event fires.
 */
#include "monetisation/store/UIWidgetChangeStateByNoAds.h"

#include "engine/scene/SceneObject.h"
#include "framework/saves/SaveLoadService.h"
#include "monetisation/ads/SaveDataAds.h"

namespace pindra::monetisation {

void UIWidgetChangeStateByNoAds::OnEnable() {
    SaveModelAds& ads = *ResolveService<SaveLoadService>().GetSaveModel<SaveModelAds>();
    // Applied directly first, since the subscription lasts only while the widget is enabled and a
    // change may have passed in between.
    OnUpdateNoAds(ads.IsNoAdsActivated());
    ads.EventIsNoAdsActivatedUpdated.Subscribe(WhileEnabled(), [this](bool isNoAds) { OnUpdateNoAds(isNoAds); });
}

void UIWidgetChangeStateByNoAds::OnUpdateNoAds(bool isNoAds) {
    for (const Ref<SceneObject>& content : _parts.contentListHasAds)
        content->SetActive(!isNoAds);
    for (const Ref<SceneObject>& content : _parts.contentListNoAds)
        content->SetActive(isNoAds);
    // Full opacity while there are ads, otherwise the configured value, 0.5 by default.
    for (const Ref<CanvasGroup>& group : _parts.alphaGroupList)
        group->SetAlpha(isNoAds ? _parts.alphaValueOnNoAds : 1);
}

} // namespace pindra::monetisation
