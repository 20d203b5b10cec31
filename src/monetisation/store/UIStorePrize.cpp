/*
 * Fills prize slots with an icon and an amount. Both setups switch the two icons in opposite ways,
 * so a slot can change from coins to a booster and back; showing the slot itself is left to Show.
 */
#include "monetisation/store/UIStorePrize.h"

#include "economy/boosters/BoostersService.h"

#include <fmt/format.h>

namespace pindra::monetisation {

using namespace economy;

void UIStorePrize::SetupAsBooster(Sprite icon, int count) {
    _parts.iconBooster->SetSprite(icon);
    _parts.textCount->SetText(fmt::format("x{}", count));
    _parts.iconBooster->Object().SetActive(true);
    _parts.iconCoins->SetActive(false);
}

void UIStorePrize::SetupAsCoins(int count) {
    _parts.textCount->SetNumber(count);
    _parts.iconBooster->Object().SetActive(false);
    _parts.iconCoins->SetActive(true);
}

void UIStorePrize::ShowBoosters(std::span<const Ref<UIStorePrize>> slots,
                                std::span<const BoosterCountConfig> boosters) {
    const BoostersService& service = ResolveService<BoostersService>();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // The index is checked before boosters is read, as there may be more slots than boosters.
        // A booster without a config hides its own slot, and later ones do not move up to fill it.
        const BoosterEntryConfig* const booster =
            i < boosters.size() ? service.GetBoosterConfig(boosters[i].BoosterId) : nullptr;
        if (booster)
            slots[i]->SetupAsBooster(booster->IconStore, boosters[i].Count);
        slots[i]->Show(booster != nullptr);
    }
}

} // namespace pindra::monetisation
