/*
 * Looks a name up in the atlas once, at construction, and keeps a pointer to the entry; the
 * getters read through `Entry`, so they work on an empty sprite too.
 */
#include "engine/render/Sprite.h"

#include "engine/render/Atlas.h"
#include "engine/render/DrawList.h"

#include <fmt/format.h>

#include <stdexcept>

namespace pindra::engine {

Sprite::Sprite(std::string_view name) : _entry(Atlas::Get().Find(name)) {
    if (!_entry)
        throw std::invalid_argument(fmt::format("There is no sprite \"{0}\": assets/art/{0}.svg is missing", name));
}

bool Sprite::Exists(std::string_view name) {
    return Atlas::Get().Find(name) != nullptr;
}

const std::string& Sprite::Name() const {
    return Entry().name;
}

Vec2 Sprite::Size() const {
    return Entry().size;
}

Vec2 Sprite::Pivot() const {
    return Entry().pivot;
}

SpriteBorder Sprite::Border() const {
    return Entry().border;
}

const AtlasEntry& Sprite::Entry() const {
    // Static, because `Entry` and `Name` return references into it that have to outlive the call.
    static const AtlasEntry blank{.size = Vec2(100), .pivot = Vec2(0.5f), .page = NoTexture, .uv = {{0, 0}, {1, 1}}};
    return _entry ? *_entry : blank;
}

} // namespace pindra::engine
