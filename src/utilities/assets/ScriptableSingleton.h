#pragma once

#include "engine/assets/Assets.h"
#include "engine/assets/Json.h"
#include "engine/core/RunLocal.h"
#include "engine/core/TypeName.h"
#include "framework/logging/VosselLog.h"

#include <fmt/format.h>

#include <filesystem>
#include <optional>

namespace pindra::utilities {

// The described struct `T` from the file of its name in a folder of the assets. Nothing without the file; an invalid
// one throws `DataError`.
template <class T>
std::optional<T> LoadAssetNamedAfter(std::string_view folder) {
    const auto file = Assets::Path(fmt::format("{}/{}.json", folder, TypeName(typeid(T))));
    return std::filesystem::exists(file) ? std::optional(ReadJsonFile<T>(file)) : std::nullopt;
}

// The base of a described struct of settings of which there is one, kept in assets/config under the struct's name:
// `struct Tuning : ScriptableSingleton<Tuning>` is read from config/Tuning.json.
template <class T>
class ScriptableSingleton {
public:
    virtual ~ScriptableSingleton() = default;

    static std::string FileName() { return TypeName(typeid(T)); }

    // Within the folder.
    static std::string ResourcePath() { return FileName(); }

    // Never fails: without a file that holds a `T`, it warns and makes one with the defaults.
    static T& Instance() {
        std::optional<T>& instance = *_cachedInstance;
        if (!instance)
            instance = Load();
        if (!instance) {
            VosselLog::LogWarning(fmt::format("No instance of {} found, using default values", FileName()));
            static_cast<ScriptableSingleton&>(instance.emplace()).OnCreate();
        }
        return *instance;
    }

    // The next `Instance` loads again.
    static void DestroyInstance() { _cachedInstance->reset(); }

protected:
    // For an instance that was made for want of a file.
    virtual void OnCreate() {}

private:
    static std::optional<T> Load() {
        try {
            return LoadAssetNamedAfter<T>("config");
        } catch (const DataError& error) {
            VosselLog::LogWarning(error.what());
            return std::nullopt;
        }
    }

    static inline RunLocal<std::optional<T>> _cachedInstance;
};

} // namespace pindra::utilities
