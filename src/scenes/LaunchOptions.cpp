#include "scenes/LaunchOptions.h"

namespace pindra::scenes {
namespace {

auto Into(std::filesystem::path& path) {
    return [&path](std::string_view text) {
        path = text;
        return true;
    };
}

} // namespace

std::vector<CommandLineOption> LaunchOptions::SharedOptions() {
    return {
        {"--data", "DIR", "the data folder", Into(run.dataFolder)},
        {"--assets", "DIR", "read config/, levels/, locations/ and text/ from this copy of assets/",
         Into(run.assetsFolder)},
        {"--size", "WxH", "screen size in pixels (540x960)",
         [this](std::string_view text) { return (size = ParseSize(text)).has_value(); }},
        {"--level", "FILE", "only the puzzle, with this level", Into(levelFile)},
    };
}

} // namespace pindra::scenes
