/*
 * Builds the data manager from the list of records, then lets each record create its model on it.
 */
#include "framework/saves/SaveLoadService.h"

namespace pindra::framework {

void SaveLoadService::Load(const std::vector<SaveRecord>& records) {
    ConverterTable converters;
    // The table must be complete first, as a model may load while it is constructed.
    for (const SaveRecord& record : records)
        converters.emplace(record.saveKey, record.converters);

    _dataManager.emplace(std::make_unique<PrefsExtraSaveCallDataSaver>(), true, std::move(converters));
    for (const SaveRecord& record : records)
        _models.push_back(record.createModel(*_dataManager));
}

void SaveLoadService::UnLoad() {
    if (_dataManager)
        _dataManager->DeInitialize();
}

} // namespace pindra::framework
