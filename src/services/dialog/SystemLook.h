#pragma once

// The plain look that the stand-ins share. What they show belongs to the phone or to another company rather than to the
// game, so it keeps clear of the game's theme. Sizes are in canvas units.

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

#include <functional>
#include <string>

namespace pindra::services::SystemLook {

inline constexpr Color Paper = Color::White();
inline constexpr Color Mist = Color::Hex(0xE9EDF4);
inline constexpr Color Ink = Color::Hex(0x1F2633);
inline constexpr Color SoftInk = Color::Hex(0x667085);
inline constexpr Color Accent = Color::Hex(0x2F6FE4);
inline constexpr Color Slate = Color::Hex(0x2B3445);

inline constexpr TextStyle Title{.size = 62, .color = Ink, .wraps = true, .isRichText = false};
inline constexpr TextStyle Body{.size = 44, .color = Ink, .wraps = true, .isRichText = false};
inline constexpr TextStyle Note{.size = 34, .color = SoftInk, .wraps = true, .isRichText = false};

inline constexpr float Gap = 36;
inline constexpr float Margin = 60;
inline constexpr float ButtonHeight = 128;

// Sorting orders. The banner stays under the game's popups, where it cannot cover a button; the rest is over
// everything.
enum class Layer { Banner = 90, FullScreenAd = 1000, WebPage = 1100, Dialog = 1200 };

// A canvas that survives scene loads, until it is destroyed. It fades in, and takes no tap until it has: `HasComeIn`
// tells a part that is not a control, which answers a tap by itself, whether that tap counts.
SceneObject& CreateLayer(std::string name, Layer layer, const Template& build);
bool HasComeIn(const SceneObject& part);

// It stops taps.
Image& AddPanel(SceneObject& parent, const Placement& placement, Color color, float cornerRadius = 0);

// As high as its text, for a column that gives it its width.
Label& AddParagraph(SceneObject& column, std::string_view text, const TextStyle& style);
Label& AddLabel(SceneObject& parent, const Placement& placement, std::string_view text, const TextStyle& style);

struct ButtonOptions {
    std::string name; // As the play tests press it.
    std::string text;
    Color fill = Mist;
    Color textColor = Ink;
    std::function<void()> onClick;
};

SceneObject& AddButton(SceneObject& parent, const Placement& placement, const ButtonOptions& options);

} // namespace pindra::services::SystemLook
