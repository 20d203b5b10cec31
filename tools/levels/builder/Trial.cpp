/*
 * Runs a level in the game itself and judges it by its stored solution or by a player who picks at
 * random among plausible screws. The driver lives as long as the Trial, and each game begins by
 * restarting the puzzle in it. The helpers take no driver: they read the current puzzle through
 * global state, so they need a Trial to exist. A plain game goes round choosing, tapping and
 * settling until there is a result or nothing left to tap.
 */
#include "levels/builder/Trial.h"

#include "engine/render/Camera.h"
#include "gameplay/board/Hole.h"
#include "gameplay/board/Plate.h"
#include "gameplay/levels/LevelDescriptor.h"
#include "gameplay/toolbox/BoxController.h"
#include "playtest/Puzzle.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace pindra::levels {
namespace {

using namespace gameplay;
namespace Puzzle = playtest::Puzzle;

// Less the screws that the game has just refused.
std::vector<int> PlainChoices(const std::vector<int>& refused) {
    const Box& box = BoxController::Instance()->TargetBox();
    std::vector<int> free, fitting;
    for (const int number : Puzzle::FreeScrews()) {
        const Hole& hole = *Puzzle::Level()->Holes()[number];
        if (std::ranges::count(refused, number) > 0)
            continue;
        free.push_back(number);
        if (hole.ScrewColor() == box.ScrewColor() && box.TryGetEmptySlotOfType(hole.ScrewHeadType()))
            fitting.push_back(number);
    }
    // Empty just when no screw is free or every free one has been refused.
    return fitting.empty() ? free : fitting;
}

// Where the plates that screws still hold lie on the screen, and how far their farthest points reach from their
// centres, in pixels.
struct Placement {
    Ref<Plate> plate;
    Vec2 centre;
    float radians = 0;
    float reach = 0;
};

std::vector<Placement> PlaceHeldPlates() {
    std::vector<Placement> placements;
    const Camera& camera = *Ref(Camera::Main());
    for (Plate* const plate : Puzzle::Level()->Object().GetComponentsInChildren<Plate>()) {
        const auto* const face = plate->Object().GetComponent<PolygonCollider>();
        if (!face || plate->IsLoose() || plate->Body().Type() != BodyType::Dynamic)
            continue;
        const Rect bounds = face->Bounds();
        const Vec2 centre(camera.WorldToScreenPoint(Vec3(bounds.Centre(), 0)));
        const Vec2 corner(camera.WorldToScreenPoint(Vec3(bounds.max, 0)));
        const Quat rotation = plate->Object().Rotation();
        // The reach is the full diagonal of the bounds, since the plate's position need not be
        // their middle: from a point within them, no other is farther away.
        placements.push_back({Ref(plate), Vec2(camera.WorldToScreenPoint(plate->Object().Position())),
                              2 * std::atan2(rotation.z, rotation.w), glm::distance(centre, corner) * 2});
    }
    return placements;
}

// Whether a held plate has moved visibly since: a point of it by more than half a pixel.
bool HasAnyMoved(const std::vector<Placement>& before) {
    constexpr float LeastPixels = 0.5f;
    const std::vector<Placement> now = PlaceHeldPlates();
    return std::ranges::any_of(before, [&](const Placement& then) {
        const auto found = std::ranges::find(now, then.plate, &Placement::plate);
        if (found == now.end())
            return false; // Fallen or broken.
        // Takes the shorter way round: from 3.1 to -3.1 radians is a turn of 0.08, not 6.2.
        const float turn = std::abs(std::remainder(found->radians - then.radians, 2 * std::numbers::pi_v<float>));
        // The shift plus the arc at the farthest point bounds how far any point has moved. With a
        // reach of 200 pixels, a turn of 0.003 radians is already 0.6 and counts.
        return glm::distance(found->centre, then.centre) + turn * then.reach > LeastPixels;
    });
}

} // namespace

Trial::Trial(const std::filesystem::path& levelFile, std::uint64_t seed, glm::ivec2 screen)
    : _driver({.run = {.seed = seed}, .size = screen, .levelFile = levelFile}) {}

bool Trial::IsWonBySolution() {
    Puzzle::Restart(_driver);
    return Puzzle::Play(_driver, Puzzle::Level()->Solution());
}

void Trial::PlayPlainly(int plays, Tally& tally, bool isWatchingRest) {
    for (; plays > 0; --plays) {
        ++tally.plays;
        tally.wins += IsWonPlainly(isWatchingRest ? &tally : nullptr);
    }
}

// Over a tenth of a second before each moment after the tap, as a player would see a plate drift.
void Trial::WatchRest(Tally& rest) {
    constexpr Seconds Glance = 0.1s;
    constexpr std::array<Seconds, 3> Moments{0.5s, 1s, 2s};
    Seconds watched = 0s;
    std::vector<Placement> before = PlaceHeldPlates();
    _driver.RunFor(Glance);
    watched += Glance;
    if (!HasAnyMoved(before))
        return;

    ++rest.swingingTaps;
    for (std::size_t moment = 0; moment < Moments.size(); ++moment) {
        // Each glance ends exactly at its moment: 0.1 s have passed, so the first wait is 0.3 s,
        // the next 0.4 and 0.9. The moments must leave room for the glances between them, and be
        // as many as movingAfter has entries.
        _driver.RunFor(Moments[moment] - Glance - watched);
        before = PlaceHeldPlates();
        _driver.RunFor(Glance);
        watched = Moments[moment];
        rest.movingAfter[moment] += HasAnyMoved(before);
    }
}

bool Trial::IsWonPlainly(Tally* rest) {
    Puzzle::Restart(_driver);
    // A refused screw stays out of the choice until some tap takes a screw out, which may change
    // what the game allows. Each refusal shortens the list, so a game cannot go on tapping one
    // hole for ever.
    for (std::vector<int> refused; !Puzzle::Result();) {
        const std::vector<int> choices = PlainChoices(refused);
        if (choices.empty())
            return false;

        const int hole = choices[_driver.Dice().Range(0, static_cast<int>(choices.size()))];
        const std::size_t screwsBefore = Puzzle::Screws().size();
        Puzzle::TapScrew(_driver, hole);
        // Has to come before Settle, which would let the motion die away unwatched.
        if (rest && Puzzle::Screws().size() < screwsBefore)
            WatchRest(*rest);
        if (!Puzzle::Settle(_driver) && rest)
            ++rest->unsettledTaps;
        if (Puzzle::Screws().size() == screwsBefore)
            refused.push_back(hole);
        else
            refused.clear();
    }
    return Puzzle::Result() == Puzzle::Win;
}

} // namespace pindra::levels
