#pragma once

#include "economy/boosters/BoostersConfig.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

#include <span>

namespace pindra::monetisation {

// An icon and an amount: coins, or one kind of booster.
class UIStorePrize final : public Component {
public:
    struct Parts {
        Ref<Image> iconBooster;
        Ref<Label> textCount;
        Ref<SceneObject> iconCoins;
    };

    explicit UIStorePrize(const Parts& parts) : _parts(parts) {}

    void SetupAsBooster(Sprite icon, int count);
    void SetupAsCoins(int count);
    void Show(bool status) { Object().SetActive(status); }

    // One to a slot, as far as the slots reach. Slots that are left over are hidden.
    static void ShowBoosters(std::span<const Ref<UIStorePrize>> slots,
                             std::span<const economy::BoosterCountConfig> boosters);

private:
    Parts _parts;
};

} // namespace pindra::monetisation
