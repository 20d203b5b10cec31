#pragma once

// A feature declares what it saves as a described struct of reactive properties, and gets a model that loads the
// record and rewrites it whenever one of them changes:
//
//     struct SaveDataCoins : SaveDataVersioned {
//         std::string_view SaveKey() const override { return SaveDataKey::SaveDataCoins; }
//
//         ReactivePropertyInt Coins{-1};
//     };
//     BOOST_DESCRIBE_STRUCT(SaveDataCoins, (), (Coins))
//
//     using SaveModelCoins = SaveModelVersioned<SaveDataCoins>;
//
// It is stored as {"Coins":{"Value":-1},"Version":"1.0","SaveKey":"SaveDataCoins"}, members in the described order.

#include "framework/saves/ReactiveProperty.h"
#include "framework/saves/SaveDataKey.h"
#include "framework/saves/SaveModelBase.h"

namespace pindra::framework {

template <std::derived_from<SaveDataVersioned> T>
class SaveModelVersioned : public SaveModelBase {
public:
    explicit SaveModelVersioned(IDataManager& dataManager) : SaveModelBase(dataManager) { Register(); }

    T& Data() { return _data; }
    const T& Data() const { return _data; }

    const ISaveData& Record() const final { return _data; }
    bool SaveOnDestroy() const final { return false; }

    Json WriteRecord() const final {
        Json stored = WriteJson(_data);
        stored[SavePropertyNameConstants::Version] = WriteJson(_data.CurrentVersion);
        stored[SavePropertyNameConstants::SaveKey] = _data.SaveKey();
        return stored;
    }

    void ReadRecord(const Json& stored) final {
        T rehearsal;
        Fill(rehearsal, stored);
        Fill(_data, stored);
    }

private:
    static void Fill(T& record, const Json& stored) {
        const JsonField field(stored, record.SaveKey(), UnknownFields::Ignore);
        ReadJson(field, record);
        if (const JsonField version = field[SavePropertyNameConstants::Version]; version.Exists())
            ReadJson(version, record.CurrentVersion);
    }

    void SubscribeOnDataChanges(Lifetime untilDisposed) final {
        ForEachMember(_data, [&](std::string_view, auto& member) {
            if constexpr (requires { member.ValueChanged; })
                member.ValueChanged.Subscribe(untilDisposed, [this] { OnValueChangedInvoke(); });
        });
    }

    T _data;
};

} // namespace pindra::framework
