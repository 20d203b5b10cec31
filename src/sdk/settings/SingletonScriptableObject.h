#pragma once

#include "engine/core/TypeName.h"
#include "sdk/Vossel.h"
#include "sdk/settings/VosselConstants.h"
#include "utilities/assets/ScriptableSingleton.h"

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
        if (!*_instance)
            *_instance = utilities::LoadAssetNamedAfter<T>(VosselConstants::ResourcesPath);
        return _instance->has_value();
    }

private:
    static inline RunLocal<std::optional<T>> _instance;
};

} // namespace pindra::sdk
