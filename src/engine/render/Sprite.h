#pragma once

#include "engine/core/Math.h"

#include <string>
#include <string_view>

namespace pindra::engine {

// The margins of a picture that keep their size when it is stretched, in canvas units.
struct SpriteBorder {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    bool operator==(const SpriteBorder&) const = default;
};

struct AtlasEntry;

// A picture of the atlas, named by its path under assets/art without the extension: `Sprite("ui/coin")`. It is as
// cheap to copy as a pointer and good for ever. An empty one draws as plain white. See docs/art.md.
class Sprite {
public:
    Sprite() = default;

    // Throws `std::invalid_argument` when there is no such picture.
    explicit Sprite(std::string_view name);
    static bool Exists(std::string_view name);

    explicit operator bool() const { return _entry != nullptr; }
    bool operator==(const Sprite&) const = default;

    const std::string& Name() const;

    // In canvas units; 100 by 100 when empty.
    Vec2 Size() const;

    // From (0, 0) at the bottom left to (1, 1).
    Vec2 Pivot() const;

    SpriteBorder Border() const;

    // Where the picture lies in the atlas.
    const AtlasEntry& Entry() const;

private:
    const AtlasEntry* _entry = nullptr;
};

} // namespace pindra::engine
