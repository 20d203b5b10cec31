#include "services/store/StoreLedger.h"

#include "engine/assets/Json.h"
#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"

#include <algorithm>

namespace pindra::services {

namespace {

constexpr std::string_view FileName = "store.json";

} // namespace

StoreLedger StoreLedger::Load() {
    try {
        return ReadJsonText<StoreLedger>(DataFolder::Read(FileName).value_or("{}"), FileName);
    } catch (const DataError& error) {
        Log::Error("The store's ledger cannot be read and starts afresh; its file is kept. {}", error.what());
        Files::MoveAside(DataFolder::Path(FileName));
        return {};
    }
}

bool StoreLedger::Save() const {
    return DataFolder::Write(FileName, WriteJsonText(*this, 2) + '\n');
}

bool StoreLedger::Holds(std::string_view productId) const {
    return std::ranges::count(owned, productId, &Entry::productId) > 0 ||
           std::ranges::count(unfinished, productId, &Entry::productId) > 0;
}

} // namespace pindra::services
