#pragma once

#include "economy/rewards/RewardConfig.h"
#include "economy/rewards/UIFlyInstancerWrapper.h"
#include "engine/ui/Image.h"
#include "framework/ui/panels/IPanel.h"

namespace pindra::economy {

// Shows one kind of a reward (its coins, else its infinite lives, else its first booster) and has the whole of it
// granted at the right moment. Whoever opens it closes it; the grant follows even if that comes first.
class UIAcquireSingleRewardPopup final : public Component, public IDataConsumer {
public:
    struct UIContext {
        economy::RewardConfig RewardConfig;
        std::function<void()> ActionAcquireReward; // Grants it.
    };

    struct Parts {
        Ref<Label> textCount;
        Ref<SceneObject> iconCoins;
        Ref<UIFlyInstancerWrapper> flyInstancerCoins;
        Ref<SceneObject> iconLives;
        Ref<UIFlyInstancerWrapper> flyInstancerLives;
        Ref<Image> iconBooster;
        Ref<SceneObject> flyInstancerBoosterMock; // A booster has no counter to fly to, and gets this effect instead.
        UILocalizationConfig localizationConfig;
    };

    explicit UIAcquireSingleRewardPopup(Parts parts) : _parts(std::move(parts)) {}

    void SetData(const std::any& data) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    void HideReward() const;
    void ShowBooster(const BoosterCountConfig& booster) const;
    Task<> CoAnimate(Ref<UIFlyInstancerWrapper> wrapper, std::function<void()> acquire);

    Parts _parts;
};

} // namespace pindra::economy
