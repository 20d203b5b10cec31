#pragma once

#include "engine/assets/JsonField.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/saves/SaveData.h"

#include <memory>

namespace pindra::framework {

// What the data manager sees of a record's owner.
class ISaveModel : public Trackable {
public:
    virtual const ISaveData& Record() const = 0;
    std::string_view SaveLoadKey() const { return Record().SaveKey(); }

    virtual bool SaveOnEveryValueChange() const = 0;
    virtual bool SaveOnDestroy() const = 0;

    virtual Json WriteRecord() const = 0;

    // Fills the record in place; a missing member keeps its value. Throws `DataError`, and has then changed nothing.
    virtual void ReadRecord(const Json& stored) = 0;

    virtual void Dispose() = 0;

    Event<> SaveEvent;
    Event<> ValueChangedEvent;
    Event<> DisposeEvent;
};

class IDataManager : public Trackable {
public:
    // Loads the model's record, and writes it from then on.
    virtual void RegisterModel(ISaveModel& model) = 0;
    virtual void UnRegisterModel(ISaveModel& model) = 0;
};

// A subclass calls `Register` at the end of its constructor, when its record is there to be loaded.
class SaveModelBase : public ISaveModel {
public:
    bool SaveOnEveryValueChange() const override { return true; }
    bool SaveOnDestroy() const override { return true; }

    // After this, changes are no longer written.
    void Dispose() override;

    // Has the record written. Needed only after changing a member that is not reactive.
    void OnValueChangedInvoke() { ValueChangedEvent.Raise(); }

    // Released when the model is disposed.
    std::shared_ptr<void> LifetimeDisposable;

protected:
    explicit SaveModelBase(IDataManager& dataManager) : _dataManager(dataManager) {}

    // Listens only after loading, so that loaded values cause no write.
    void Register();
    virtual void SubscribeOnDataChanges(Lifetime untilDisposed) = 0;
    virtual void Save() { SaveEvent.Raise(); }

private:
    void ValidateSubscription();

    Ref<IDataManager> _dataManager;
    LifetimeScope _untilDisposed;
};

} // namespace pindra::framework
