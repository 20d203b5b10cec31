/*
 * Fills a popup with one kind of reward and triggers the grant that came with it. SetData clears
 * the old look, then picks coins, lives or a booster. Coins and lives wait for a short delay
 * before the icons fly and the grant is made, while a booster is granted at once. The fly wrappers
 * listen for arrivals only between OnEnable and OnDisable.
 */
#include "economy/rewards/UIAcquireSingleRewardPopup.h"

#include "economy/boosters/BoostersService.h"
#include "framework/locator/ServiceLocator.h"

namespace pindra::economy {

void UIAcquireSingleRewardPopup::OnEnable() {
    _parts.flyInstancerCoins->Enable();
    _parts.flyInstancerLives->Enable();
}

void UIAcquireSingleRewardPopup::OnDisable() {
    _parts.flyInstancerCoins->Disable();
    _parts.flyInstancerLives->Disable();
}

void UIAcquireSingleRewardPopup::SetData(const std::any& data) {
    // The pointer form of any_cast gives null for another type instead of throwing, so foreign
    // data leaves the popup as it was.
    const auto* context = std::any_cast<UIContext>(&data);
    if (!context)
        return;

    // The branches below only switch things on, so whatever an earlier reward showed has to go
    // first.
    HideReward();
    const auto& [reward, acquire] = *context;
    if (const std::optional<int> coins = reward.TryGetCoins()) {
        _parts.iconCoins->SetActive(true);
        _parts.textCount->SetText(fmt::format("+{0}", *coins));
        CoAnimate(_parts.flyInstancerCoins, acquire).Forget();
    } else if (const std::optional<int> seconds = reward.TryGetInfinityLives()) {
        _parts.iconLives->SetActive(true);
        _parts.textCount->SetText(
            "+" + UIUtility::GetDurationTextInStore(std::chrono::seconds(*seconds), _parts.localizationConfig));
        CoAnimate(_parts.flyInstancerLives, acquire).Forget();
    } else if (const BoosterCountConfig* const booster = reward.TryGetFirstBooster()) {
        ShowBooster(*booster);
        if (acquire)
            acquire();
    }
}

void UIAcquireSingleRewardPopup::HideReward() const {
    _parts.textCount->SetText({});
    _parts.iconCoins->SetActive(false);
    _parts.flyInstancerCoins->Object().SetActive(false);
    _parts.iconLives->SetActive(false);
    _parts.flyInstancerLives->Object().SetActive(false);
    _parts.iconBooster->Object().SetActive(false);
    _parts.flyInstancerBoosterMock->SetActive(false);
}

void UIAcquireSingleRewardPopup::ShowBooster(const BoosterCountConfig& booster) const {
    // An id without a config shows no icon, but its count and effect still appear.
    if (const BoosterEntryConfig* const config =
            ResolveService<BoostersService>().GetBoosterConfig(booster.BoosterId)) {
        _parts.iconBooster->SetSprite(config->IconBig);
        _parts.iconBooster->Object().SetActive(true);
    }
    _parts.textCount->SetText(fmt::format("+{0}", booster.Count));
    _parts.flyInstancerBoosterMock->SetActive(true);
}

// Both parameters are taken by value because the coroutine goes on after SetData has returned,
// when a reference into the caller's data could dangle.
Task<> UIAcquireSingleRewardPopup::CoAnimate(Ref<UIFlyInstancerWrapper> wrapper, std::function<void()> acquire) {
    wrapper->Object().SetActive(true);
    co_await Delay(RewardShownBeforeFlight);

    // This has to precede the grant, because the coin wrapper notes the old total here. With 100
    // coins and a reward of 10 it notes 100; after the grant it would note 110 and have nothing to
    // count up.
    wrapper->EffectBeforeAddCurrency();
    if (acquire)
        acquire();
}

} // namespace pindra::economy
