#pragma once

#include "engine/core/TypeName.h"
#include "engine/scene/SceneObject.h"
#include "sdk/Vossel.h"

// Templates by path, for the SDK's views, whose layouts the game provides.
namespace pindra::sdk::ResourcesUtility {

void Register(std::string path, Template build);

// The copy is named after the path's last part, and goes into the active scene unless it is given a parent. Null when
// no template has that path.
SceneObject* Instantiate(std::string_view path, SceneObject* parent = nullptr);

// The component on the copy's root. Null, with an error, when the template or the component is missing.
template <class T>
T* LoadAndInstantiateAsset(std::string_view path, SceneObject* parent = nullptr) {
    SceneObject* const copy = Instantiate(path, parent);
    if (T* const component = copy ? copy->GetComponent<T>() : nullptr) {
        LogInfo("Instantiated {}", copy->Name());
        return component;
    }

    if (copy)
        copy->Destroy();
    LogError("No {} found at {}", TypeName(typeid(T)), path);
    return nullptr;
}

} // namespace pindra::sdk::ResourcesUtility
