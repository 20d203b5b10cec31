#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The interface as a player sees it, for tests and tools. A "button" is any `Control`, by the name of its object.
namespace pindra::engine::Inspection {

// Those that a tap would reach and that would respond, from back to front.
std::vector<std::string> ReachableButtons();

// In screen pixels from the bottom left. Of several buttons of this name it takes the first that can be reached.
std::optional<Vec2> PointOnButton(std::string_view name);

// Scrolls the list that holds the button until it shows. False when no active list holds one.
bool ScrollToButton(std::string_view name);

// Without their colour tags. A label under a dimmed backdrop still counts.
std::vector<std::string> VisibleTexts();

} // namespace pindra::engine::Inspection
