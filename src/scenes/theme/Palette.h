#pragma once

// Every colour, text style and common size of the interface. Sizes are in canvas units, of which the screen is 1080
// wide and at least 1920 high.

#include "engine/render/text/TextLayout.h"
#include "framework/Basics.h"

namespace pindra::scenes {

// The shades of a glossy thing: its face runs from `light` at the top to `base`, and its rim and lip are `dark`.
struct Tone {
    Color light;
    Color base;
    Color dark;
};

namespace Tones {

inline constexpr Tone Green{Color::Hex(0x8BE83F), Color::Hex(0x3FBF2A), Color::Hex(0x1F7A24)};  // Go on, buy.
inline constexpr Tone Blue{Color::Hex(0x5CC8FF), Color::Hex(0x2A8CF0), Color::Hex(0x1A4FA8)};   // Neutral.
inline constexpr Tone Orange{Color::Hex(0xFFD23F), Color::Hex(0xFF9A1F), Color::Hex(0xB4560C)}; // Videos, offers.
inline constexpr Tone Red{Color::Hex(0xFF7F78), Color::Hex(0xEE3B4B), Color::Hex(0x9C1C38)};    // Leave, lose.
inline constexpr Tone Purple{Color::Hex(0xC07BFF), Color::Hex(0x8A48EC), Color::Hex(0x4F239E)}; // Titles, events.
inline constexpr Tone Grey{Color::Hex(0xCDD0DE), Color::Hex(0xA3A7BC), Color::Hex(0x686C86)};   // Switched off.

} // namespace Tones

struct Backdrop {
    Color top;
    Color bottom;
};

namespace Backdrops {

inline constexpr Backdrop Sky{Color::Hex(0x4FB6FA), Color::Hex(0x7A68E8)};
inline constexpr Backdrop Day{Color::Hex(0x2F9BF5), Color::Hex(0xF2FFFF)};
inline constexpr Backdrop Party{Color::Hex(0x7B45E6), Color::Hex(0x2C2080)};
inline constexpr Backdrop Night{Color::Hex(0x4A35A8), Color::Hex(0x1E1852)};
inline constexpr Backdrop Sunset{Color::Hex(0xFF9E5E), Color::Hex(0xD8489A)};

} // namespace Backdrops

namespace Palette {

inline constexpr Color Ink = Color::Hex(0x4B3575);     // Text on a card.
inline constexpr Color SoftInk = Color::Hex(0x8B76A3); // Lesser text on a card.
inline constexpr Color Navy = Color::Hex(0x261C5C);    // Outlines of text, and bars.
inline constexpr Color Gold = Color::Hex(0xFFDB4A);
inline constexpr Color Cream = Color::Hex(0xFFF7E6); // The face of a card.
inline constexpr Color Sand = Color::Hex(0xF5E1BD);  // A hollow in a card.
inline constexpr Color SandShade = Color::Hex(0xDFC397);
inline constexpr Color Glass = Navy.WithAlpha(0.55f); // Under white text, over anything.
inline constexpr Color Dim = Color::Hex(0x120C30, 0.76f);

} // namespace Palette

namespace TextStyles {

// White with a dark outline: it reads on any ground.
constexpr TextStyle Outlined(float size, Color outline = Palette::Navy, Color color = Color::White()) {
    return {.size = size,
            .color = color,
            .outlineWidth = 0.085f,
            .outlineColor = outline,
            .shadowDepth = 0.06f,
            .minFitScale = 0.5f};
}

constexpr TextStyle Plain(float size, Color color = Palette::Ink) {
    return {.size = size, .color = color, .minFitScale = 0.5f};
}

constexpr TextStyle Wrapped(TextStyle style) {
    style.wraps = true;
    return style;
}

constexpr TextStyle Aligned(TextStyle style, TextAlign align) {
    style.align = align;
    return style;
}

inline constexpr TextStyle Display = Outlined(124);
inline constexpr TextStyle Title = Outlined(80);
inline constexpr TextStyle Amount = Outlined(80, Palette::Navy, Palette::Gold);
inline constexpr TextStyle Value = Outlined(54);
inline constexpr TextStyle Tag = Outlined(38);
inline constexpr TextStyle Message = Wrapped(Outlined(52));

// For cards.
inline constexpr TextStyle Heading = Plain(62);
inline constexpr TextStyle Body = Wrapped(Plain(50));
inline constexpr TextStyle Caption = Plain(38, Palette::SoftInk);

} // namespace TextStyles

namespace Sizes {

inline constexpr float SmallGap = 16;
inline constexpr float Gap = 36;
inline constexpr float Margin = 40; // From the edge of the screen.

inline constexpr float SmallIcon = 64;
inline constexpr float Icon = 100;
inline constexpr float LargeIcon = 180;
inline constexpr float HeroIcon = 300;

inline constexpr float Corner = 40;
inline constexpr float Rim = 6;
inline constexpr float CardWidth = 920;
inline constexpr float CardContentWidth = 760;
inline constexpr float RoundButton = 124;

inline const Vec2 SmallButton{360, 124}; // Two fit side by side on a card.
inline const Vec2 Button{620, 156};
inline const Vec2 LargeButton{660, 200};

} // namespace Sizes

namespace SortingOrders {

inline constexpr int Screens = 0;
inline constexpr int Bars = 50; // What stays over several screens.
inline constexpr int Popups = 100;
inline constexpr int Effects = 200; // Rewards in flight.
inline constexpr int Blocker = 300;
inline constexpr int Toast = 400;

} // namespace SortingOrders
} // namespace pindra::scenes
