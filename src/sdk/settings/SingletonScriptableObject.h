#pragma once

#include "engine/assets/Assets.h"
#include "engine/assets/Json.h"
#include "engine/core/TypeName.h"
#include "sdk/Vossel.h"
#include "sdk/settings/VosselConstants.h"

namespace pindra::sdk {

// An optional asset of the SDK beside its settings, in a file named after the described struct `T`. An invalid file
// throws `DataError`.
template <class T>
class SingletonScriptableObject {
public:
    static std::string FileName() { return TypeName(typeid(T)); }

    // Without the file it warns and gives the defaults.
    static T& Instance() {
        if (!DoesInstanceExist()) {
            LogWarning("No instance of {} found, using default values", FileName());
            _instance->emplace();
        }
        return **_instance;
    }

    static bool DoesInstanceExist() {
        if (!*_instance) {
            const auto file = Assets::Path(fmt::format("{}/{}.json", VosselConstants::ResourcesPath, FileName()));
            if (std::filesystem::exists(file))
                *_instance = ReadJsonFile<T>(file);
        }
        return _instance->has_value();
    }

private:
    static inline RunLocal<std::optional<T>> _instance;
};

} // namespace pindra::sdk
