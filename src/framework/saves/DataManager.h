#pragma once

#include "framework/saves/DataSaver.h"
#include "framework/saves/SaveModelBase.h"
#include "framework/saves/versions/DataVersionValidator.h"

#include <memory>
#include <vector>

namespace pindra::framework {

// Loads each model's record, migrating it if need be, and writes it back whenever it changes. A stored text that cannot
// be used is kept under its key plus ".unreadable", and its record starts afresh.
class DataManager final : public IDataManager {
public:
    DataManager(std::unique_ptr<IDataSaver> dataSaver, bool isApplyVersionValidation, ConverterTable converters);

    void RegisterModel(ISaveModel& model) override;
    void UnRegisterModel(ISaveModel& model) override;

    // Absent when no such model is registered.
    template <class T>
    Ref<T> GetSaveModel() const {
        for (const Ref<ISaveModel>& model : _saveModels) {
            if (T* const match = dynamic_cast<T*>(model.Get()))
                return match;
        }
        return {};
    }

    // Disposes every model, the last registered first.
    void DeInitialize();

private:
    void LoadModel(ISaveModel& model);
    bool ReadAndMigrate(ISaveModel& model, const Json& stored) const;
    void SetAside(const std::string& key, const std::string& text);
    void SubscribeOnEvents(ISaveModel& model);
    void HandleOnDispose(const ISaveModel& model);
    void SaveModel(const ISaveModel& model);

    std::unique_ptr<IDataSaver> _dataSaver;
    std::vector<Ref<ISaveModel>> _saveModels;
    DataVersionValidator _versionValidator;
    bool _isApplyVersionValidation;
};

} // namespace pindra::framework
