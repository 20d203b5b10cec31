/*
 * Describes the shared command line options, each with a handler that writes its text straight
 * into a `LaunchOptions` object.
 */
#include "scenes/LaunchOptions.h"

#include "engine/core/Build.h"

namespace pindra::scenes {
namespace {

// Keeps a reference, so `value` must outlive the handler. Any text is accepted, and checking it is
// left to whoever reads the value.
auto Into(auto& value) {
    return [&value](std::string_view text) {
        value = text;
        return true;
    };
}

} // namespace

// The handlers refer to this very object, so it must stay alive and in place until the command
// line has been read. A size that cannot be parsed makes its handler return false and leaves
// `size` empty.
std::vector<CommandLineOption> LaunchOptions::SharedOptions() {
    std::vector<CommandLineOption> options{
        {"--data", "DIR", "the data folder", Into(run.dataFolder)},
        {"--assets", "DIR", "read config/, levels/, locations/ and text/ from this copy of assets/",
         Into(run.assetsFolder)},
        {"--size", "WxH", "screen size in pixels (540x960)",
         [this](std::string_view text) { return (size = ParseSize(text)).has_value(); }},
        {"--level", "FILE", "only the puzzle, with this level", Into(levelFile)},
    };
    if (Build::IsDevelopment())
        options.push_back({"--scene", "NAME", "a development scene in place of the game", Into(scene)});
    return options;
}

} // namespace pindra::scenes
