/*
 * Splits tagged text into plain bytes and a colour for each. `Parse` walks the input from the
 * front and keeps the open colours on a stack, so a closing tag brings back the one outside it.
 * Tags still open at the end need no closing.
 */
#include "engine/render/text/RichText.h"

#include <charconv>

namespace pindra::engine {
namespace {

constexpr std::string_view Opening = "<color=#";
constexpr std::string_view Closing = "</color>";

// Takes the tag off the front of `text` if there is one.
std::optional<Color> TakeOpeningTag(std::string_view& text) {
    if (!text.starts_with(Opening))
        return std::nullopt;
    const char* const digits = text.data() + Opening.size();
    const char* const end = text.data() + text.size();
    std::uint32_t value = 0;
    const char* const after = std::from_chars(digits, end, value, 16).ptr;
    const auto digitCount = after - digits;
    // Ten digits overflow, but `from_chars` still steps over them all, so the count refuses them.
    // `text` is untouched on refusal.
    if (after == end || *after != '>' || (digitCount != 6 && digitCount != 8))
        return std::nullopt;

    text = {after + 1, end};
    // With eight digits the lowest byte is the opacity: ff8000c0 is ff8000 at 192 / 255.
    return digitCount == 6 ? Color::Hex(value) : Color::Hex(value >> 8, (value & 0xff) / 255.0f);
}

} // namespace

RichText RichText::Parse(std::string_view tagged) {
    RichText text;
    std::vector<Color> open;
    while (!tagged.empty()) {
        if (const std::optional<Color> color = TakeOpeningTag(tagged)) {
            open.push_back(*color);
        } else if (!open.empty() && tagged.starts_with(Closing)) {
            open.pop_back();
            tagged.remove_prefix(Closing.size());
        } else {
            text.plain += tagged.front();
            text.colors.push_back(open.empty() ? std::nullopt : std::optional(open.back()));
            tagged.remove_prefix(1);
        }
    }
    return text;
}

} // namespace pindra::engine
