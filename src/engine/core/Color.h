/*
 * Holds a color as four floats, with arithmetic channel by channel that does not clamp, so a sum
 * can exceed 1.
 */
#pragma once

#include "engine/core/Basics.h"

#include <cstdint>

namespace pindra::engine {

// sRGB channels from 0 to 1, not multiplied by alpha. White by default, which as a tint changes nothing.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    // From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        // 0xff8000 gives r = 255 / 255 = 1, g = 128 / 255, about 0.502, and b = 0. Bits above the
        // lower 24 are ignored.
        return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
    }

    static constexpr Color White() { return {}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(const Color& other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator-(const Color& other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    constexpr Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    // Alpha is scaled too: white times 0.5 is half transparent. Use `WithAlpha` to set alpha
    // alone.
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    bool operator==(const Color&) const = default;
};

} // namespace pindra::engine
