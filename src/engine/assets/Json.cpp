/*
 * Converts between JSON and the types that have one fixed JSON form, as the leaves of the
 * recursive ReadJson and WriteJson templates. A reader takes its value through JsonField's
 * accessors, adds its own check of range or format, and leaves by DataError with the field's path
 * when either fails. The writers give the kind of JSON that the matching reader expects.
 */
#include "engine/assets/Json.h"

#include "engine/render/Sprite.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace pindra::engine::detail {
namespace {

// About 68 years. It keeps a configured duration within a 32-bit count of seconds.
constexpr double LongestSeconds = std::numeric_limits<int>::max();

template <class Vector>
void ReadVector(const JsonField& field, Vector& value) {
    // The length must match exactly, so a short array cannot leave a component at its old value.
    // Components are read through `field[i]`, which puts the index of a bad one into the message.
    if (!field.Value().is_array() || std::cmp_not_equal(field.ArraySize(), Vector::length()))
        field.Fail(fmt::format("an array of {} numbers", Vector::length()));
    for (int i = 0; i < Vector::length(); ++i)
        ReadPlain(field[i], value[i]);
}

} // namespace

void ReadPlain(const JsonField& field, bool& value) {
    value = field.AsBool();
}

void ReadPlain(const JsonField& field, float& value) {
    const double number = field.AsNumber();
    // Checked while still a double, because converting a value beyond float's range is undefined:
    // 1e39 is refused here.
    field.Require(std::abs(number) <= std::numeric_limits<float>::max(), "a smaller number");
    value = static_cast<float>(number);
}

void ReadPlain(const JsonField& field, double& value) {
    value = field.AsNumber();
}

void ReadPlain(const JsonField& field, std::string& value) {
    value = field.AsString();
}

void ReadPlain(const JsonField& field, Vec2& value) {
    ReadVector(field, value);
}

void ReadPlain(const JsonField& field, Vec3& value) {
    ReadVector(field, value);
}

void ReadPlain(const JsonField& field, Color& value) {
    constexpr std::string_view Expected = "a colour such as \"#FF8800\" or \"#FF880080\"";
    field.Require(field.Value().is_string(), Expected);
    const std::string& text = field.AsString();
    field.Require(text.starts_with('#') && (text.size() == 7 || text.size() == 9), Expected);

    std::uint32_t digits = 0;
    const char* end = text.data() + text.size();
    // Parsing must stop exactly at the end, so "#FF88GG" fails at the first G. At most eight
    // digits get here, which always fit 32 bits.
    field.Require(std::from_chars(text.data() + 1, end, digits, 16).ptr == end, Expected);
    // Eight digits carry alpha in the lowest byte: "#FF880080" gives the colour 0xFF8800 and the
    // alpha 0x80 / 255, about 0.5.
    value = text.size() == 7 ? Color::Hex(digits) : Color::Hex(digits >> 8, (digits & 0xff) / 255.0f);
}

void ReadPlain(const JsonField& field, Seconds& value) {
    field.Require(std::abs(field.AsNumber()) <= LongestSeconds, "fewer seconds");
    value = Seconds(field.AsNumber());
}

void ReadPlain(const JsonField& field, DateTime& value) {
    // A value that is no string takes the same path as unreadable text, so both get the message
    // with the example.
    const auto time = field.Value().is_string() ? DateTime::Parse(field.AsString()) : std::nullopt;
    field.Require(time.has_value(), "a date-time such as \"2027-03-01T12:00:00+01:00\"");
    value = *time;
}

void ReadPlain(const JsonField& field, Json& value) {
    value = field.Value();
}

void ReadPlain(const JsonField& field, Sprite& value) {
    // Null is tested first because AsString would refuse it; it reads as a default Sprite. An
    // absent field is not null and fails in AsString.
    field.Require(field.IsNull() || Sprite::Exists(field.AsString()), "the name of a picture in art/");
    value = field.IsNull() ? Sprite() : Sprite(field.AsString());
}

// By way of its shortest text, so that 0.3f is not written as 0.30000001192092896.
Json WritePlain(float value) {
    const std::string text = fmt::to_string(value);
    double number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

Json WritePlain(Vec2 value) {
    return Json::array({WritePlain(value.x), WritePlain(value.y)});
}

Json WritePlain(Vec3 value) {
    return Json::array({WritePlain(value.x), WritePlain(value.y), WritePlain(value.z)});
}

Json WritePlain(Color value) {
    // Clamping keeps each channel to two digits: 1.5 becomes FF, and 0.5 is 127.5, rounded to 128,
    // or 80.
    const auto hex = [](float channel) { return fmt::format("{:02X}", std::lround(Clamp01(channel) * 255)); };
    // Alpha is left out at 1 and above, which gives the seven-character form that the reader also
    // takes.
    return '#' + hex(value.r) + hex(value.g) + hex(value.b) + (value.a < 1 ? hex(value.a) : "");
}

Json WritePlain(Seconds value) {
    return value.count();
}

Json WritePlain(DateTime value) {
    return value.ToIsoString();
}

} // namespace pindra::engine::detail
