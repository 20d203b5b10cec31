#pragma once

// The words that every part of the puzzle shares. The numbers and ids are stored in data files and sent to analytics.

#include "engine/core/Color.h"

#include <boost/describe/enum.hpp>

#include <string_view>

namespace pindra::gameplay {

// `None` is an empty slot, or a toolbox position without a box.
enum class ColorType { None, Red, Orange, Yellow, Green, Blue, Cyan, Pink, Pink_2, Purple, Gray };
BOOST_DESCRIBE_ENUM(ColorType, None, Red, Orange, Yellow, Green, Blue, Cyan, Pink, Pink_2, Purple, Gray)
inline constexpr int ScrewColorCount = 10;

// The shape in a screw's head, and the shape that a toolbox slot accepts.
enum class ScrewType { Cross, Star, Square };
BOOST_DESCRIBE_ENUM(ScrewType, Cross, Star, Square)
inline constexpr int ScrewTypeCount = 3;

enum class BoostType { ExtraHole, Hammer, DoubleToolbox };

enum class ScrewAbilityType { None = 0, Rope = 2 };

enum class VibratonSignalType { ScrewSelectionSuccsses, ScrewSelectionMistake, PlateFracture, BoxIsFull, BoxIsClosed };

enum class HammerState { Off, Armed, Striking };

namespace BoosterId {
inline constexpr char BoosterExtraHole[] = "BoosterExtraHole";
inline constexpr char BoosterHammer[] = "BoosterHammer";
inline constexpr char BoosterDoubleToolbox[] = "BoosterDoubleToolbox";
} // namespace BoosterId

// The id of each booster, in the order of `BoostType`.
constexpr std::string_view BoosterIdOf(BoostType boost) {
    switch (boost) {
    case BoostType::ExtraHole:
        return BoosterId::BoosterExtraHole;
    case BoostType::Hammer:
        return BoosterId::BoosterHammer;
    case BoostType::DoubleToolbox:
        return BoosterId::BoosterDoubleToolbox;
    }
    return {};
}

namespace LoseReasonId {
inline constexpr char OutOfSlots[] = "OutOfSlots";
inline constexpr char Bomb[] = "Bomb";
inline constexpr char NoMovesShutter[] = "NoMovesShutter";
inline constexpr char NoMovesFrozen[] = "NoMovesFrozen";
inline constexpr char NoMovesRope[] = "NoMovesRope"; // Only screws whose partners are covered or pinned.
} // namespace LoseReasonId

namespace GameSettings {
inline constexpr int DefaultFreeSlotsCount = 5;
inline constexpr float RopeDropProgress = 0.8f; // Of a flight, from 0 to 1.
inline constexpr int ShowBoosterBlockFromLevel = 2;
} // namespace GameSettings

// The sprite colour for a picture that is drawn with the tinting material: white, with the colour's code in the alpha,
// from 0.01 for `Red` to 1 for `Gray`. All colours thus share one material and one draw call.
Color ColorCode(ColorType color);

} // namespace pindra::gameplay
