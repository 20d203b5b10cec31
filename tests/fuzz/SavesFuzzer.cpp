// The stored text of one of the game's save records, which the input's first byte picks: it loads and is migrated as
// at a start. A text that cannot be used is logged and set aside, and the record starts afresh. Whatever was loaded is
// written in a form that loads again to the same record.

#include "Fuzzing.h"
#include "economy/app/EconomicsApp.h"
#include "economy/app/PlainClassBootstrapEconomics.h"
#include "engine/storage/Preferences.h"

namespace pindra::fuzz {
namespace {

const std::vector<SaveRecord>& Records() {
    static const std::vector<SaveRecord> records = economy::PlainClassBootstrapEconomics::SaveRecords();
    return records;
}

ConverterTable Converters() {
    ConverterTable converters;
    for (const SaveRecord& record : Records())
        converters.emplace(record.saveKey, record.converters);
    return converters;
}

// What the record holds after loading `stored`, in its stored form.
std::string Load(const SaveRecord& record, std::string_view stored) {
    Preferences::DeleteAll();
    Preferences::SetString(record.saveKey, stored);
    DataManager manager(std::make_unique<PrefsDataSaver>(), true, Converters());
    const std::unique_ptr<ISaveModel> model = record.createModel(manager);
    return JsonText(model->WriteRecord());
}

} // namespace
} // namespace pindra::fuzz

// The boosters' converter reads the configuration, which the game has loaded by then.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    using namespace pindra;
    fuzz::StartEngine();
    static economy::EconomicsApp app({.economicsConfig = economy::EconomicsConfig::Load()});
    RegisterService<economy::EconomicsApp>(app);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace pindra;
    if (size == 0)
        return 0;
    const SaveRecord& record = fuzz::Records()[data[0] % fuzz::Records().size()];
    const std::string loaded = fuzz::Load(record, fuzz::Text(data + 1, size - 1));
    fuzz::Check(fuzz::Load(record, loaded) == loaded, "a record loads again as it was written");
    return 0;
}
