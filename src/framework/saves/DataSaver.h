#pragma once

#include "engine/assets/Json.h"
#include "framework/Basics.h"

#include <string>
#include <string_view>

namespace pindra::framework {

// Values by key. A load gives `noKeyValue` for a missing key and never writes.
class IDataSaver {
public:
    virtual ~IDataSaver() = default;

    virtual void ResetData() = 0;

    virtual int LoadInt(std::string_view key, int noKeyValue) const = 0;
    virtual float LoadFloat(std::string_view key, float noKeyValue) const = 0;
    virtual bool LoadBool(std::string_view key, bool noKeyValue) const = 0;
    virtual std::string LoadString(std::string_view key, std::string_view noKeyValue) const = 0;
    virtual DateTime LoadDateTime(std::string_view key, DateTime noKeyValue) const = 0;

    virtual void SaveInt(std::string_view key, int value) = 0;
    virtual void SaveFloat(std::string_view key, float value) = 0;
    virtual void SaveBool(std::string_view key, bool value) = 0;
    virtual void SaveString(std::string_view key, std::string_view value) = 0;
    virtual void SaveDateTime(std::string_view key, DateTime value) = 0;

    // Throws `DataError` for a text that is no `T`.
    template <class T>
    T LoadObject(std::string_view key, T noKeyResult) const {
        const Json stored = LoadJson(key);
        return stored.is_null() ? noKeyResult : ReadJson<T>(JsonField(stored, key, UnknownFields::Ignore));
    }

    template <class T>
    void SaveObject(std::string_view key, const T& value) {
        SaveString(key, WriteJsonText(value));
    }

protected:
    // Null when there is nothing to read.
    virtual Json LoadJson(std::string_view key) const = 0;
};

// Keeps the values in the preferences, and leaves flushing to the store.
class PrefsDataSaver : public IDataSaver {
public:
    void ResetData() override;

    int LoadInt(std::string_view key, int noKeyValue) const override;
    float LoadFloat(std::string_view key, float noKeyValue) const override;
    bool LoadBool(std::string_view key, bool noKeyValue) const override;
    std::string LoadString(std::string_view key, std::string_view noKeyValue) const override;
    DateTime LoadDateTime(std::string_view key, DateTime noKeyValue) const override;

    void SaveInt(std::string_view key, int value) override;
    void SaveFloat(std::string_view key, float value) override;
    void SaveBool(std::string_view key, bool value) override;
    void SaveString(std::string_view key, std::string_view value) override;
    void SaveDateTime(std::string_view key, DateTime value) override;

private:
    Json LoadJson(std::string_view key) const override;
    virtual void OnSaved() {}
};

// The game's saver: a value is in storage when the call that saved it returns.
class PrefsExtraSaveCallDataSaver final : public PrefsDataSaver {
    void OnSaved() override;
};

} // namespace pindra::framework
