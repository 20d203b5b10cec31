#pragma once

#include "engine/render/Sprite.h"

#include <filesystem>
#include <map>
#include <vector>

namespace pindra::engine {

struct AtlasEntry {
    std::string name;
    Vec2 size;
    Vec2 pivot;
    SpriteBorder border;
    int page;
    Rect uv; // `min` is the picture's bottom left, which has the greater v.
};

// The index of the pictures that the build packed. It is read at its first use and never changes.
class Atlas {
public:
    struct Page {
        std::filesystem::path file;
        int width;
        int height;
    };

    // Throws `StartupError`.
    static const Atlas& Get();
    static std::filesystem::path Folder();

    const AtlasEntry* Find(std::string_view name) const;
    const std::vector<Page>& Pages() const { return _pages; }

private:
    Atlas();

    std::vector<Page> _pages;
    std::map<std::string, AtlasEntry, std::less<>> _entries;
};

} // namespace pindra::engine
