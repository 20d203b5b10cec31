/*
 * Plays at random to bring out states that a script would not reach. `Monkey` rolls for each turn,
 * picks an entry of `Actions` by its weight, performs it and runs a few frames. The actions draw
 * their points and pauses from the driver's dice, not the game's, so the game's own random
 * sequence is left alone.
 */
#include "engine/core/Application.h"
#include "engine/core/Screen.h"
#include "engine/ui/Inspection.h"
#include "playtest/Command.h"
#include "playtest/Observations.h"
#include "services/Network.h"

namespace pindra::playtest {
namespace {

Vec2 Anywhere(Driver& driver) {
    return Vec2{driver.Dice().Value(), driver.Dice().Value()} * Screen::Size();
}

// The upper end of an integer `Range` is exclusive, so the size itself is never drawn. An empty
// list falls back to any point of the screen.
Vec2 OneOf(Driver& driver, const std::vector<Vec2>& points) {
    return points.empty() ? Anywhere(driver) : points[driver.Dice().Range(0, static_cast<int>(points.size()))];
}

Vec2 AnyButton(Driver& driver) {
    std::vector<Vec2> points;
    for (const std::string& name : Inspection::ReachableButtons())
        points.push_back(Inspection::PointOnButton(name).value());
    return OneOf(driver, points);
}

void TapButton(Driver& driver) {
    driver.Tap(AnyButton(driver));
}

// Without screws, as outside a level, this presses a button, which is likelier to lead somewhere
// than the random point `OneOf` would fall back to.
void TapScrew(Driver& driver) {
    const std::vector<Vec2> screws = ScrewPoints();
    driver.Tap(screws.empty() ? AnyButton(driver) : OneOf(driver, screws));
}

void TapAnywhere(Driver& driver) {
    driver.Tap(Anywhere(driver));
}

// The point is chosen once, so the second tap lands on the same spot even if the first one moved
// or closed what was there. Between them lie 0 to 5 frames.
void DoubleTap(Driver& driver) {
    const Vec2 point = driver.Dice().Value() < 0.7f ? AnyButton(driver) : OneOf(driver, ScrewPoints());
    driver.Tap(point);
    driver.RunFrames(driver.Dice().Range(0, 6));
    driver.Tap(point);
}

void Hold(Driver& driver) {
    const Vec2 point = AnyButton(driver);
    driver.Tap(point, Seconds(driver.Dice().Range(0.2f, 1.5f)));
}

void Drag(Driver& driver) {
    // Drawn in a statement of its own, because the order in which a call's arguments are evaluated
    // is unspecified and the same dice could then give different drags.
    const Vec2 from = Anywhere(driver);
    driver.Drag(from, Anywhere(driver));
}

void LookAway(Driver& driver) {
    driver.Host().SetFocused(false);
    driver.RunFrames(driver.Dice().Range(0, 30));
    driver.Host().SetFocused(true);
}

void FlipNetwork(Driver&) {
    services::Network::SetReachable(!services::Network::IsReachable());
}

struct Action {
    int percent;
    void (*perform)(Driver&);
};

// The percentages must add up to 100, the number of values a roll can have. With less, a high roll
// would find no entry and `Monkey` would dereference the end.
constexpr Action Actions[] = {{25, TapButton}, {40, TapScrew}, {10, TapAnywhere}, {10, DoubleTap},
                              {6, Hold},       {3, Drag},      {3, LookAway},     {3, FlipNetwork}};

// It leaves the focus and the network as it found them, so that a script can go on from there.
void Monkey(Driver& driver, const Arguments& arguments, Json&) {
    const bool wasFocused = Application::IsFocused();
    const bool wasReachable = services::Network::IsReachable();

    for (int left = arguments.WholeNumber(0); left > 0 && !Driver::HasQuit(); --left) {
        int roll = driver.Dice().Range(0, 100);
        // Each weight is taken off the roll until it falls below zero. A roll of 70 goes to 45, 5
        // and then -5, which picks `TapAnywhere`.
        const auto action =
            std::ranges::find_if(Actions, [&](const Action& each) { return (roll -= each.percent) < 0; });
        action->perform(driver);
        driver.RunFrames(driver.Dice().Range(1, 12));
    }

    if (Driver::HasQuit())
        return;
    driver.Host().SetFocused(wasFocused);
    services::Network::SetReachable(wasReachable);
}

} // namespace

std::vector<Command> MonkeyCommands() {
    return {{"monkey N", "N random actions, a few frames apart", Monkey}};
}

} // namespace pindra::playtest
