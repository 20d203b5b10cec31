#pragma once

// Looks at the running puzzle and plays it with real taps. The commands are made of this, and so is any tool that
// wants the game's own verdict on a level: start a `Driver` with a level file, then tap, settle, look and restart.

#include "gameplay/core/PuzzleTypes.h"
#include "playtest/Driver.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace pindra::gameplay {
class LevelDescriptor;
}

namespace pindra::playtest::Puzzle {

inline constexpr char Win[] = "Win";

// For the driver, before the game starts.
void Watch();

// Null between levels.
const gameplay::LevelDescriptor* Level();

// `Win` or the lose reason. It stands until the next level loads or play goes on.
const std::optional<std::string>& Result();

int ClosedBoxCount();

// The enabled holding slots from left to right, `None` for an empty one.
std::vector<gameplay::ColorType> Holding();

// The holes that still hold a screw, ascending.
std::vector<int> Screws();

// Those of them that nothing holds (`Hole::WhatHolds`): a tap sends each off, if the toolbox has room for it.
std::vector<int> FreeScrews();

// The plates that no screw holds any more and that are still on the board.
int LoosePlateCount();

// In `Screen` pixels. Like those below, it fails without a level.
Vec2 ScreenPointOf(int hole);
void TapScrew(Driver& driver, int hole);

// Runs until nothing loads, flies, slides, swings or falls and no result is on its way. False after 30 seconds.
bool Settle(Driver& driver);

// Taps and settles for each hole, until there is a result. True for a win.
bool Play(Driver& driver, std::span<const int> holes);

// Starts the level again and settles.
void Restart(Driver& driver);

} // namespace pindra::playtest::Puzzle
