/*
 * Builds the text of a level as JSON by hand, so that the line breaks can be chosen, and then
 * writes it out in one go. WriteLevelFile gathers the top-level members as separate strings, which
 * lets optional ones drop out while the commas still fall between the rest. The helpers for boxes,
 * plates and holes each return one finished value, Joined puts lists of them together, and colours
 * and other simple values go through WriteJsonText. Nothing touches the disk until the whole text
 * is ready.
 */
#include "levels/builder/LevelFile.h"

#include "engine/assets/Json.h"
#include "engine/storage/Files.h"

#include <fmt/ranges.h>

namespace pindra::levels {
namespace {

using namespace gameplay;

template <class Range, class Write>
std::string Joined(const Range& items, std::string_view separator, Write write) {
    // fmt::join merely refers to these strings, so the text has to be formed before they go out of
    // scope. An empty range gives an empty text, and the caller's brackets then close around
    // nothing.
    std::vector<std::string> texts;
    std::ranges::transform(items, std::back_inserter(texts), write);
    return fmt::to_string(fmt::join(texts, separator));
}

std::string PointText(Vec2 point) {
    // Two decimals are kept: 1.2345 becomes 123.45, then 123, then 1.23. The "g" format drops
    // trailing zeros, so 1.50 is written as 1.5.
    const Vec2 rounded = glm::round(point * 100.0f) / 100.0f + 0.0f; // Adding zero turns -0 into 0.
    return fmt::format("[{:g},{:g}]", rounded.x, rounded.y);
}

std::string BoxText(const BoxData& box) {
    return fmt::format(R"({{"color": {}, "slots": [{}]}})", WriteJsonText(box.color),
                       Joined(box.slots, ", ", [](ScrewType head) { return WriteJsonText(head); }));
}

std::string HoleText(const HoleData& hole) {
    std::string text = fmt::format(R"({{"at": {}, "color": {})", PointText(hole.at), WriteJsonText(hole.color));
    // Each addition brings its own leading comma, which works because "at" and "color" are always
    // there before it. The value is written after isSet is checked, so an empty optional never
    // reaches WriteJsonText.
    const auto addIf = [&text](bool isSet, std::string_view name, const auto& value) {
        if (isSet)
            text += fmt::format(R"(, "{}": {})", name, WriteJsonText(value));
    };
    addIf(hole.head != ScrewType::Cross, "head", hole.head);
    addIf(hole.shutter.has_value(), "shutter", hole.shutter);
    addIf(hole.ice.has_value(), "ice", hole.ice);
    addIf(hole.bomb.has_value(), "bomb", hole.bomb);
    return text + "}";
}

std::string PlateText(const PlateData& plate) {
    constexpr std::size_t CornersInALine = 7;
    std::vector<std::string> lines;
    // Breaks a long outline into rows of seven corners: 16 corners give rows of 7, 7 and 2. The
    // spaces in the separators below put later rows under the first corner and later holes under
    // the first hole.
    for (std::span corners(plate.outline); !corners.empty();) {
        const std::size_t count = std::min(CornersInALine, corners.size());
        lines.push_back(Joined(corners.first(count), ", ", PointText));
        corners = corners.subspan(count);
    }
    return fmt::format(
        "{{\"layer\": {}, \"tint\": {}, \"position\": {},\n     \"outline\": [{}],\n     \"holes\": [{}]}}",
        plate.layer, WriteJsonText(plate.tint), PointText(plate.position), fmt::join(lines, ",\n                 "),
        Joined(plate.holes, ",\n               ", HoleText));
}

} // namespace

void WriteLevelFile(const std::filesystem::path& file, const LevelData& level) {
    std::vector<std::string> members{
        fmt::format("\"emptySlots\": {}", level.emptySlots),
        fmt::format("\"boxes\": [\n    {}\n  ]", Joined(level.boxes, ",\n    ", BoxText)),
        fmt::format("\"plates\": [\n    {}\n  ]", Joined(level.plates, ",\n    ", PlateText)),
    };
    if (!level.ropes.empty())
        members.push_back(fmt::format("\"ropes\": {}", WriteJsonText(level.ropes)));
    if (level.tutorial)
        members.push_back(fmt::format(R"("tutorial": {{"text": {}}})", WriteJsonText(level.tutorial->text)));
    // Added after the optional members, so the solution stays last whether or not there are ropes
    // or a tutorial.
    members.push_back(fmt::format("\"solution\": {}", WriteJsonText(level.solution)));
    WriteFile(file, fmt::format("{{\n  {}\n}}\n", fmt::join(members, ",\n  ")));
}

void WriteFile(const std::filesystem::path& file, std::string_view content) {
    // An error code counts as true when it holds an error, so success falls through without a
    // throw.
    if (const std::error_code error = Files::Replace(file, content))
        throw std::filesystem::filesystem_error("cannot write", file, error);
}

} // namespace pindra::levels
