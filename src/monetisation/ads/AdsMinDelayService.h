#pragma once

#include "framework/app/App.h"
#include "monetisation/ads/SaveDataAds.h"

namespace pindra::monetisation {

// Sums the time of play over all runs, for interstitials that begin after a delay. It is saved when focus is lost.
class AdsMinDelayService final : public Component,
                                 public IService,
                                 public ILoadableAppService,
                                 public IUnLoadableAppService {
public:
    void Load() override;
    void UnLoad() override { UnRegisterService<AdsMinDelayService>(); }

    bool IsReachedMinDelay() const;

private:
    Task<> AsyncSetup();
    void OnFocus(bool hasFocus) override;
    Seconds PassedDelay() const;

    Seconds _minDelay{};
    Seconds _passedDelayOnLoad{};
    Ref<SaveModelAds> _model;
};

} // namespace pindra::monetisation
