// Rasterises every SVG beneath a folder and packs them into the atlas that the game draws from.

#include "atlas/Page.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <fstream>
#include <future>
#include <thread>

namespace pindra::atlas {
namespace {

namespace fs = std::filesystem;
namespace AtlasFormat = engine::AtlasFormat;

// Workers claim indices from one shared counter, so a slow item holds up only its own worker and
// each index is handed out once. Calls overlap, so `work` should write only to what belongs to its
// index.
void ForEachInParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    // `hardware_concurrency` may return 0 when the number is unknown, and without a worker nothing
    // would run.
    std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::future<void>& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            for (std::size_t index = next++; index < count; index = next++)
                work(index);
        });
    }
    // `get` rethrows what `work` threw. The worker that failed stops there, while the others go on
    // through the remaining indices.
    for (std::future<void>& worker : workers)
        worker.get();
}

// Sorted by name.
std::vector<Picture> LoadPictures(const fs::path& artFolder, const fs::path& cacheFolder) {
    std::vector<std::string> names;
    for (const fs::path& file : fs::recursive_directory_iterator(artFolder)) {
        // "ui/button.svg" beneath the art folder becomes "ui/button". The generic form has forward
        // slashes on every platform, which PackByFolder splits at.
        if (file.extension() == ".svg")
            names.push_back(file.lexically_relative(artFolder).replace_extension().generic_string());
    }
    // Directory order is unspecified, so sorting keeps the output repeatable. It also puts names
    // with the same "ui/" in front side by side, which PackByFolder needs, as it only compares
    // neighbours.
    std::ranges::sort(names);

    // Sized beforehand so that each call fills its own element and no lock is needed.
    std::vector<Picture> pictures(names.size());
    ForEachInParallel(names.size(), [&](std::size_t index) {
        pictures[index] = LoadPicture(names[index], artFolder, cacheFolder, LongestPicture);
    });
    return pictures;
}

// Pictures that show together tend to be in one top folder, so each gets pages of its own.
std::vector<Page> PackByFolder(const std::vector<Picture>& pictures) {
    // Without a slash `find` gives npos and the whole name is taken, so a picture directly in the
    // art folder forms its own group.
    const auto folderOf = [](const Picture& picture) { return picture.name.substr(0, picture.name.find('/')); };
    std::vector<Page> pages;
    for (auto first = pictures.begin(); first != pictures.end();) {
        const auto end = std::find_if(first, pictures.end(),
                                      [&](const Picture& picture) { return folderOf(picture) != folderOf(*first); });
        std::ranges::move(Pack({first, end}), std::back_inserter(pages));
        first = end;
    }
    return pages;
}

void WriteIndex(const std::vector<Page>& pages, const fs::path& file) {
    nlohmann::json index{{"pages", nlohmann::json::array()}, {"sprites", nlohmann::json::object()}};
    for (const Page& page : pages) {
        for (const auto& [picture, x, y] : page.placements) {
            // The page's number is how many pages are listed so far, so the page itself must be
            // appended only after its sprites.
            index["sprites"][picture->name] = {{"page", index["pages"].size()},
                                               {"texels", {x, y, picture->bitmap.width, picture->bitmap.height}},
                                               {"size", picture->size},
                                               {"pivot", picture->pivot},
                                               {"border", picture->border}};
        }
        index["pages"].push_back({{"width", page.width}, {"height", page.height}});
    }
    // `std::endl` flushes, so a write that fails late still shows in the stream's state.
    if (!(std::ofstream(file) << index << std::endl))
        throw std::runtime_error("Cannot write " + file.string());
}

void BuildAtlas(const fs::path& artFolder, const fs::path& outputFolder) {
    fs::create_directories(outputFolder);
    // The placements in `pages` point into this vector, so it has to outlive them and stay
    // unchanged.
    const std::vector<Picture> pictures = LoadPictures(artFolder, outputFolder / "cache");
    const std::vector<Page> pages = PackByFolder(pictures);
    ForEachInParallel(pages.size(),
                      [&](std::size_t index) { WritePage(pages[index], outputFolder / AtlasFormat::PageFile(index)); });
    // Comes last, so if a page cannot be written, the exception leaves before the index is
    // touched.
    WriteIndex(pages, outputFolder / AtlasFormat::IndexFile);
}

} // namespace
} // namespace pindra::atlas

int main(int argumentCount, char** arguments) {
    // The program's own name counts as the first of the three. Exit code 2 means wrong usage, 1 a
    // failed build.
    if (argumentCount != 3) {
        fmt::print(stderr, "Usage: pack_atlas ART_FOLDER OUTPUT_FOLDER\n");
        return 2;
    }
    try {
        pindra::atlas::BuildAtlas(arguments[1], arguments[2]);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
