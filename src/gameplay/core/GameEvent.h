#pragma once

// The hub through which the puzzle's components talk; only `GameManager` and the level loader use the message bus.
// Handlers run at once, in the order in which they subscribed. The scene's components are older than any level, so
// when the holes hear of a move, the flight has already emptied the source and reserved the target.

#include "engine/core/Event.h"
#include "engine/core/RunLocal.h"
#include "gameplay/core/PuzzleTypes.h"

#include <span>
#include <string_view>

namespace pindra::gameplay {

class Hole;
class IScrewHole;
class TargetFollower;

namespace GameEvent {

// A tap on a slot that has no hinge.
inline RunLocal<Event<IScrewHole&>> ScrewPress;

// `near` is a hop from a holding slot into a box. Shutters, ice and bombs advance only with `countAsStep`.
inline RunLocal<Event<IScrewHole& /*from*/, IScrewHole& /*to*/, bool /*near*/, bool /*countAsStep*/>> ScrewMove;
inline RunLocal<Event<IScrewHole& /*from*/, IScrewHole& /*to*/, TargetFollower* /*ropeEnd*/, bool /*countAsStep*/>>
    ScrewMoveWithRope;
inline RunLocal<Event<>> ScrewMovementCompleted;

// A tapped screw that something holds, and that was refused where the player could see it.
inline RunLocal<Event<const Hole&>> ScrewRefused;

// Level indexes count from 0.
inline RunLocal<Event<int /*levelIndex*/, bool /*isRestart*/>> LevelLoad;
inline RunLocal<Event<>> LevelUnload;
inline RunLocal<Event<std::string_view /*loseReason*/>> KeepPlaying;
inline RunLocal<Event<>> UpdateBoxesOnLevelLoad;
inline RunLocal<Event<>> UpdateExtraSlotsOnLevelLoad;

// From the developer tools.
inline RunLocal<Event<>> PrevLevel;
inline RunLocal<Event<>> NextLevel;
inline RunLocal<Event<>> Reset;

// Drops flights, empties the holding row and frees the toolbox, without loading anything.
inline RunLocal<Event<>> LevelReset;
inline RunLocal<Event<int /*levelIndex*/>> LevelLoaded;
inline RunLocal<Event<>> HideLevelControls;

inline RunLocal<Event<>> Win;
// With whether another chance would let the player move, and which boosters would then; the toolbox decides all three.
inline RunLocal<Event<std::string_view /*loseReason*/, bool /*isAnotherChanceOfUse*/,
                      std::span<const BoostType> /*helpfulBoosters*/>>
    Lose;

inline RunLocal<Event<BoostType>> Boost;
inline RunLocal<Event<HammerState>> BoostHammerStateUpdate;

inline RunLocal<Event<>> UpdatePlateColors;
inline RunLocal<Event<>> BoxesChanged;
inline RunLocal<Event<VibratonSignalType>> SignalForVibration;

} // namespace GameEvent
} // namespace pindra::gameplay
