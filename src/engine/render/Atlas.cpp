/*
 * Reads the index of packed pictures once and answers lookups by name from it. The pages are read
 * first, because each sprite's texels are divided by the size of its page. Whatever goes wrong on
 * the way, be it a missing file, bad JSON or a page number out of range, ends in one StartupError
 * that names the file.
 */
#include "engine/render/Atlas.h"

#include "engine/core/Build.h"
#include "engine/core/StartupError.h"
#include "engine/render/AtlasFormat.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace pindra::engine {
namespace {

AtlasEntry ReadEntry(const std::string& name, const nlohmann::json& sprite, const std::vector<Atlas::Page>& pages) {
    const int page = sprite.at("page");
    const Vec2 pageSize(pages.at(page).width, pages.at(page).height);
    const auto [x, y, width, height] = sprite.at("texels").get<std::array<float, 4>>();
    const auto [left, bottom, right, top] = sprite.at("border").get<std::array<float, 4>>();
    const auto pair = [&](const char* key) {
        return Vec2(sprite.at(key).at(0).get<float>(), sprite.at(key).at(1).get<float>());
    };
    // Texel rows count from the top, so the bottom edge is y + height. On a page of 1024 by 1024,
    // texels (0, 256, 512, 256) give uv from (0, 0.5) to (0.5, 0.25).
    return {.name = name,
            .size = pair("size"),
            .pivot = pair("pivot"),
            .border = {left, bottom, right, top},
            .page = page,
            .uv = {Vec2(x, y + height) / pageSize, Vec2(x + width, y) / pageSize}};
}

} // namespace

const Atlas& Atlas::Get() {
    // If the constructor throws, the static stays unmade, and the next call reads the file again.
    static const Atlas atlas;
    return atlas;
}

std::filesystem::path Atlas::Folder() {
    return std::filesystem::path(Build::BinaryDirectory()) / "atlas";
}

Atlas::Atlas() {
    const std::filesystem::path file = Folder() / AtlasFormat::IndexFile;
    try {
        // A file that cannot be opened reads as empty, which the parser rejects, so it needs no
        // check of its own.
        const auto index = nlohmann::json::parse(std::ifstream(file));
        // The number of pages so far is the number of the next one, so the order in the index
        // decides which file belongs to which page.
        for (const auto& page : index.at("pages"))
            _pages.push_back({Folder() / AtlasFormat::PageFile(_pages.size()), page.at("width"), page.at("height")});
        for (const auto& sprite : index.at("sprites").items())
            _entries.emplace(sprite.key(), ReadEntry(sprite.key(), sprite.value(), _pages));
    } catch (const std::exception& error) {
        throw StartupError(fmt::format("Cannot read {}; build the game again. ({})", file.string(), error.what()));
    }
}

const AtlasEntry* Atlas::Find(std::string_view name) const {
    const auto found = _entries.find(name);
    // The pointer stays good for the rest of the program, as the map is filled only in the
    // constructor.
    return found == _entries.end() ? nullptr : &found->second;
}

} // namespace pindra::engine
