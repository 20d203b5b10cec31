/*
 * Picks the next product of an offer kind from its pool, in order or at random. The pool and the
 * order come from a provider if one is set, and otherwise from the configured defaults.
 */
#include "monetisation/offers/OffersConfig.h"

#include "engine/core/Random.h"

namespace pindra::monetisation {

std::optional<OffersConfig::Pick> OffersConfig::TryGetNextOffer(int previousOfferIndex) const {
    const std::vector<std::string> pool = GetCurrentOffersIdPool();
    const PoolPickOrderType order = GetCurrentPoolPickOrder();
    if (pool.empty() || order == PoolPickOrderType::None)
        return std::nullopt;

    // The saved index may be anything, as the pool can have changed since.
    const int size = static_cast<int>(pool.size());
    // Clamping to -1 keeps the index from going negative, and taking the remainder before adding 1
    // avoids overflow. With 3 ids, -1 gives 0, 2 wraps to 0, and a stale 7 gives 2.
    const int index = order == PoolPickOrderType::Random ? Random::Range(0, size)
                                                         : (std::max(previousOfferIndex, -1) % size + 1) % size;
    return Pick{pool[index], index};
}

std::vector<std::string> OffersConfig::GetCurrentOffersIdPool() const {
    // A provider replaces the default entirely: if its pool is empty, the default is not used
    // instead.
    return offersIdPoolProvider ? offersIdPoolProvider->GetOffersIdPool() : DefaultOffersIdPool;
}

OffersConfig::PoolPickOrderType OffersConfig::GetCurrentPoolPickOrder() const {
    return poolPickOrderProvider ? poolPickOrderProvider->GetPoolPickOrder() : DefaultPoolPickOrder;
}

} // namespace pindra::monetisation
