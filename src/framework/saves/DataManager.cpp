/*
 * Ties each registered model to its stored record. LoadModel reads and migrates the text, or sets
 * it aside and falls back to the defaults; afterwards the model's events lead to SaveModel.
 * DeInitialize disposes the models, which gives those that save on destruction their last write.
 */
#include "framework/saves/DataManager.h"

#include "engine/core/Log.h"

namespace pindra::framework {

DataManager::DataManager(std::unique_ptr<IDataSaver> dataSaver, bool isApplyVersionValidation,
                         ConverterTable converters)
    : _dataSaver(std::move(dataSaver)),
      _versionValidator(std::move(converters)),
      _isApplyVersionValidation(isApplyVersionValidation) {}

void DataManager::RegisterModel(ISaveModel& model) {
    // Loading comes before subscribing, so the values read in do not each trigger a save.
    LoadModel(model);
    SubscribeOnEvents(model);
    _saveModels.emplace_back(model);
}

void DataManager::UnRegisterModel(ISaveModel& model) {
    std::erase(_saveModels, Ref(&model));
}

void DataManager::DeInitialize() {
    // The loop runs over a copy, so a model that unregisters while being disposed does not
    // invalidate the iterators.
    const auto models = _saveModels;
    for (auto model = models.rbegin(); model != models.rend(); ++model) {
        if (*model)
            (*model)->Dispose();
    }
}

void DataManager::LoadModel(ISaveModel& model) {
    const std::string key(model.SaveLoadKey());
    const std::string text = _dataSaver->LoadString(key, "");
    // Taken before anything is read, because a failed read needs the untouched defaults.
    Json defaults = model.WriteRecord();
    try {
        const bool isConverted = ReadAndMigrate(model, text.empty() ? defaults : ParseJson(text, key));
        // A stored text that needed no conversion is left as it is; a new or converted record goes
        // on to be saved.
        if (!isConverted && !text.empty())
            return;
    } catch (const DataError& error) {
        Log::Error("A saved record cannot be read and starts afresh; its text is kept. {}", error.what());
        // Must precede SaveModel, which overwrites the text under the same key.
        SetAside(key, text);

        // Not migrated: the keys of earlier releases are older than the record that was lost.
        defaults[SavePropertyNameConstants::Version] = model.Record().Version();
        model.ReadRecord(defaults);
    }
    SaveModel(model);
}

// True when the text was converted.
bool DataManager::ReadAndMigrate(ISaveModel& model, const Json& stored) const {
    model.ReadRecord(stored);
    if (!_isApplyVersionValidation)
        return false;

    const auto converted = _versionValidator.CheckVersionAndGetConvertedJson(model.Record(), stored);
    if (converted)
        model.ReadRecord(*converted);
    else // What is written from now on has this program's members, even if a newer one wrote the text.
        model.ReadRecord({{SavePropertyNameConstants::Version, model.Record().Version()}});
    return converted.has_value();
}

// A text set aside earlier moves on to make room.
void DataManager::SetAside(const std::string& key, const std::string& text) {
    const std::string asideKey = key + ".unreadable";
    // Recursion ends at a free key or an equal text. An earlier text under
    // "SaveDataCoins.unreadable" moves to "SaveDataCoins.unreadable.unreadable"; the same text
    // found again makes no second copy.
    if (const std::string earlier = _dataSaver->LoadString(asideKey, ""); !earlier.empty() && earlier != text)
        SetAside(asideKey, earlier);
    _dataSaver->SaveString(asideKey, text);
}

void DataManager::SubscribeOnEvents(ISaveModel& model) {
    // Both callbacks hold the model by reference, so it must outlive them.
    if (model.SaveOnEveryValueChange())
        model.ValueChangedEvent.Subscribe(*this, [this, &model] { SaveModel(model); });
    model.DisposeEvent.Subscribe(*this, [this, &model] { HandleOnDispose(model); });
}

void DataManager::HandleOnDispose(const ISaveModel& model) {
    if (model.SaveOnDestroy())
        SaveModel(model);
}

void DataManager::SaveModel(const ISaveModel& model) {
    _dataSaver->SaveObject(model.SaveLoadKey(), model.WriteRecord());
}

} // namespace pindra::framework
