#pragma once

#include "services/store/IStore.h"

namespace pindra::services {

// What the store stand-in remembers between runs, in store.json. A real store keeps this on its own side.
struct StoreLedger {
    struct Entry {
        std::string transactionId;
        std::string productId;
        bool isDeferred = false;

        static constexpr std::array RequiredFields{"transactionId", "productId"};
    };

    // A file that cannot be read is moved aside, with a logged error, and the ledger starts empty.
    static StoreLedger Load();

    // False when the file stays as it was.
    bool Save() const;

    // Owned, or on its way to the player.
    bool Holds(std::string_view productId) const;

    std::uint32_t transactionCount = 0;
    std::vector<Entry> owned;
    std::vector<Entry> unfinished;
};
BOOST_DESCRIBE_STRUCT(StoreLedger::Entry, (), (transactionId, productId, isDeferred))
BOOST_DESCRIBE_STRUCT(StoreLedger, (), (transactionCount, owned, unfinished))

} // namespace pindra::services
