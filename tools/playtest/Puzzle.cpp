/*
 * Reads the state of the running puzzle from the game's own managers and plays it through the
 * driver's taps. `Watch` subscribes to the game's events, which set or clear the one shared
 * `result`. `Play` taps a hole, lets `Settle` run frames until `IsSettled` holds, and looks at
 * that result before the next tap. Functions that need a level go through `RequireLevel`, which
 * fails the command without one.
 */
#include "playtest/Puzzle.h"

#include "engine/render/Camera.h"
#include "gameplay/board/Hole.h"
#include "gameplay/core/GameEvent.h"
#include "gameplay/flight/ScrewMovementManager.h"
#include "gameplay/flow/GameManager.h"
#include "gameplay/levels/LevelDescriptor.h"
#include "gameplay/levels/LevelManager.h"
#include "gameplay/toolbox/BoxController.h"
#include "playtest/Command.h"

namespace pindra::playtest::Puzzle {

using namespace gameplay;

namespace {

RunLocal<std::optional<std::string>> result;

const LevelDescriptor& RequireLevel() {
    if (!Level())
        Fail("no level is loaded");
    return *Level();
}

// The order counts: loading is ruled out first, as there may be no level yet, and the board and
// toolbox are asked only once a level exists. No level and nothing loading counts as settled.
bool IsSettled() {
    if (LevelManager::Instance() && LevelManager::Instance()->IsLoading())
        return false;
    if (!Level())
        return true;

    // A bomb stops the game some time before it reports the loss.
    const bool isResultPending = !GameManager::GameInProgress() && !Result();
    return !isResultPending && ScrewMovementManager::ScrewsInMove() == 0 && BoxController::Instance()->IsAtRest() &&
           !Level()->IsAnyPlateMoving() && !Level()->IsAnyRopeFallingAway();
}

} // namespace

// The reason arrives as a view and is stored as a string, so it outlasts the event. Clearing on
// `KeepPlaying` and `LevelLoaded` matters to `Play`, which taps nothing while an old result
// stands.
void Watch() {
    const Lifetime run = Lifetime::Endless();
    GameEvent::Win->Subscribe(run, [] { *result = Win; });
    GameEvent::Lose->Subscribe(run,
                               [](std::string_view reason, bool, std::span<const BoostType>) { *result = reason; });
    GameEvent::KeepPlaying->Subscribe(run, [](std::string_view) { result->reset(); });
    GameEvent::LevelLoaded->Subscribe(run, [](int) { result->reset(); });
}

const LevelDescriptor* Level() {
    return LevelManager::Instance() ? LevelManager::Instance()->CurrentLevel().Get() : nullptr;
}

const std::optional<std::string>& Result() {
    return *result;
}

int ClosedBoxCount() {
    const int boxCount = static_cast<int>(RequireLevel().Boxes().size());
    // Capped at the level's own number of boxes: with 8 boxes, a current number of 9 gives 8.
    return std::min(BoxController::Instance()->CurrentBoxNumber(), boxCount);
}

std::vector<ColorType> Holding() {
    std::vector<ColorType> colors;
    for (const Ref<ScrewExtraHole>& slot : ExtraSlots::Instance()->AllSlots()) {
        if (slot->Enabled())
            colors.push_back(slot->ScrewColor());
    }
    return colors;
}

// Missing and empty holes are counted too, so that a number stays an index into `Holes()`. A
// screw, a missing hole, an empty one and a screw give 0 and 3.
std::vector<int> Screws() {
    std::vector<int> numbers;
    for (int number = 0; const Ref<Hole>& hole : RequireLevel().Holes()) {
        if (hole && hole->IsScrew())
            numbers.push_back(number);
        ++number;
    }
    return numbers;
}

std::vector<int> FreeScrews() {
    std::vector<int> numbers = Screws();
    std::erase_if(numbers, [&](int number) { return !RequireLevel().Holes()[number]->WhatHolds().IsFree(); });
    return numbers;
}

int LoosePlateCount() {
    return RequireLevel().LoosePlateCount();
}

Vec2 ScreenPointOf(int hole) {
    const LevelDescriptor& level = RequireLevel();
    // The signed size lets a negative number compare correctly and fail here, before it is used as
    // an index.
    if (hole < 0 || hole >= std::ssize(level.Holes()))
        Fail("the level has no hole {}", hole);
    return Ref(Camera::Main())->WorldToScreenPoint(level.ScrewPosition(hole));
}

void TapScrew(Driver& driver, int hole) {
    driver.Tap(ScreenPointOf(hole));
}

bool Settle(Driver& driver) {
    return driver.RunUntil(IsSettled, 30s);
}

// A result that already stands ends it before the first tap. A `Settle` that runs out of time does
// not: the next hole is tapped all the same.
bool Play(Driver& driver, std::span<const int> holes) {
    for (auto hole = holes.begin(); hole != holes.end() && !Result(); ++hole) {
        TapScrew(driver, *hole);
        Settle(driver);
    }
    return Result() == Win;
}

void Restart(Driver& driver) {
    GameEvent::Reset->Raise();
    Settle(driver);
}

} // namespace pindra::playtest::Puzzle
