#pragma once

#include "framework/locator/ServiceLocator.h"
#include "framework/saves/DataManager.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace pindra::framework {

// One record of the game: `SaveRecord::Of<SaveModelCoins, VersionConverterCoinsNullToV0>(SaveDataKey::SaveDataCoins)`.
struct SaveRecord {
    template <std::derived_from<ISaveModel> Model, std::derived_from<IVersionConverter>... Converters>
    static SaveRecord Of(std::string_view saveKey) {
        return {saveKey,
                [](IDataManager& dataManager) { return std::make_unique<Model>(dataManager); },
                {std::make_shared<Converters>()...}};
    }

    std::string_view saveKey;
    std::function<std::unique_ptr<ISaveModel>(IDataManager&)> createModel;
    ConverterList converters;
};

// Owns the game's saved state. The services take their models from it.
class SaveLoadService final : public Trackable, public IService {
public:
    // Loads the records in the order given. One that is missing or was migrated is written at once.
    void Load(const std::vector<SaveRecord>& records);

    // Nothing is written after this. The models live on with the service, for those who unload later.
    void UnLoad();

    // Absent for a model that is not loaded.
    template <class T>
    Ref<T> GetSaveModel() const {
        return _dataManager ? _dataManager->GetSaveModel<T>() : nullptr;
    }

private:
    std::optional<DataManager> _dataManager;
    std::vector<std::unique_ptr<ISaveModel>> _models;
};

} // namespace pindra::framework
