/*
 * Keeps a table of templates by path, which `Register` fills and `Instantiate` copies from, so a
 * path must be registered before it is asked for.
 */
#include "sdk/utility/ResourcesUtility.h"

#include "engine/scene/Scenes.h"

#include <map>

namespace pindra::sdk::ResourcesUtility {

namespace {

// The transparent `std::less<>` lets `find` take a `string_view` without building a string.
RunLocal<std::map<std::string, Template, std::less<>>> templates;

} // namespace

void Register(std::string path, Template build) {
    // A path registered again gets the new template.
    templates->insert_or_assign(std::move(path), std::move(build));
}

SceneObject* Instantiate(std::string_view path, SceneObject* parent) {
    const auto entry = templates->find(path);
    if (entry == templates->end())
        return nullptr;

    // "ui/popups/Rate" gives "Rate". Without a slash `rfind` returns `npos`, which wraps to 0 when
    // 1 is added, so the whole path becomes the name.
    const std::string name(path.substr(path.rfind('/') + 1));
    return &(parent ? *parent : Scenes::Active()).Instantiate(name, entry->second);
}

} // namespace pindra::sdk::ResourcesUtility
