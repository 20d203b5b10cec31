/*
 * Adds this run's time to the total saved by earlier runs and compares the sum with the configured
 * minimum. Load registers the service at once, while the saved part arrives later, when the save
 * service is there; until then it counts as zero.
 */
#include "monetisation/ads/AdsMinDelayService.h"

#include "economy/config/EconomicsConfig.h"
#include "engine/core/Saturate.h"
#include "engine/core/Time.h"
#include "framework/saves/SaveLoadService.h"

namespace pindra::monetisation {

void AdsMinDelayService::Load() {
    _minDelay = Seconds(economy::EconomicsConfig::Current().AdsConfig.MinDelayToShowInterstitialInSec);
    RegisterService<AdsMinDelayService>(this);
    AsyncSetup().Forget();
}

Task<> AdsMinDelayService::AsyncSetup() {
    while (!IsServiceRegistered<SaveLoadService>())
        co_await NextFrame();
    _model = ResolveService<SaveLoadService>().GetSaveModel<SaveModelAds>();
    _passedDelayOnLoad = Seconds(std::max(_model->Data().AdsPassedDelayInSec.Value(), 0));
}

Seconds AdsMinDelayService::PassedDelay() const {
    return _passedDelayOnLoad + Time::Now();
}

bool AdsMinDelayService::IsReachedMinDelay() const {
    // Strictly greater: with a minimum of 900, 600 saved seconds pass once this run exceeds 300.
    return PassedDelay() > _minDelay;
}

void AdsMinDelayService::OnFocus(bool hasFocus) {
    // Without the model the saved part is still unknown, and writing would replace it with this
    // run's time alone. Once the loaded total reaches the minimum, the sum needs no more saving.
    if (!hasFocus && _model && _passedDelayOnLoad < _minDelay)
        _model->Data().AdsPassedDelayInSec.SetValue(Saturate(static_cast<std::int64_t>(PassedDelay().count())));
}

} // namespace pindra::monetisation
