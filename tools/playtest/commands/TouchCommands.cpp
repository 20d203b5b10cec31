/*
 * Turns script commands into touches, text and keys. Buttons are addressed by name: `PressFor`
 * waits until one can be pressed, scrolls to it if need be and taps the point it found. `tap` and
 * `drag` take pixels of the picture instead, which `Point` converts to `Screen` pixels for the
 * driver. A wait that runs out fails with `WhatShows`, so the answer tells what was there in place
 * of the expected name.
 */
#include "engine/input/Input.h"
#include "engine/ui/Inspection.h"
#include "framework/ui/UI.h"
#include "playtest/Command.h"
#include "playtest/Observations.h"

#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

namespace pindra::playtest {
namespace {

// For the text of a failure.
std::string WhatShows() {
    return fmt::format("screen: {}; popups: {}; buttons: {}", CurrentScreen().value_or("none"),
                       fmt::join(OpenPopups(), ", "), fmt::join(Inspection::ReachableButtons(), ", "));
}

// Reads two arguments in a row: `drag` uses 0 and 1 for its start, 2 and 3 for its end.
Vec2 Point(Driver& driver, const Arguments& arguments, std::size_t first) {
    return driver.Host().ToScreen(Vec2{arguments.Number(first), arguments.Number(first + 1)});
}

void Until(Driver& driver, const Arguments& arguments, Json&) {
    const std::string_view name = arguments.Word(0);
    // One name is tried as a screen, a popup and a button, so a script need not say which it
    // means. This is checked before the first frame, and what already shows costs no time.
    const auto shows = [&] {
        return CurrentScreen() == name || std::ranges::count(OpenPopups(), name) > 0 || Inspection::PointOnButton(name);
    };
    if (!driver.RunUntil(shows, 60s))
        Fail("{} did not show within 60 s ({})", name, WhatShows());
}

void PressFor(Driver& driver, std::string_view name, Seconds heldFor, Json& answer) {
    std::optional<Vec2> point;
    // The check has side effects: it keeps the point it found, or asks for a scroll towards the
    // button. `RunUntil` then runs a frame and checks again, so the scroll has time to act.
    const auto isPressable = [&] {
        point = Inspection::PointOnButton(name);
        if (!point)
            Inspection::ScrollToButton(name);
        return point.has_value();
    };
    if (!driver.RunUntil(isPressable, 5s))
        Fail("{} was not pressable within 5 s ({})", name, WhatShows());

    // No frame has run since the check found this point, so the button cannot have moved in
    // between.
    driver.Tap(*point, heldFor);
    driver.RunFor(0.3s);
    // Converted back to picture pixels, the unit `tap` takes, so a script can reuse the answer as
    // it is.
    const glm::ivec2 pixel = driver.Host().ToPicture(*point);
    answer["at"] = {pixel.x, pixel.y};
}

void Press(Driver& driver, const Arguments& arguments, Json& answer) {
    PressFor(driver, arguments.Word(0), 0s, answer);
}

void Hold(Driver& driver, const Arguments& arguments, Json& answer) {
    PressFor(driver, arguments.Word(0), arguments.Duration(1), answer);
}

void Tap(Driver& driver, const Arguments& arguments, Json&) {
    driver.Tap(Point(driver, arguments, 0));
}

void Drag(Driver& driver, const Arguments& arguments, Json&) {
    driver.Drag(Point(driver, arguments, 0), Point(driver, arguments, 2));
}

void Type(Driver& driver, const Arguments& arguments, Json&) {
    // Arguments are split at blanks, so this is a single word. The frame after it lets the game
    // take the text in.
    Input::PushText(std::string(arguments.Word(0)));
    driver.RunFrames();
}

void PressKey(Driver& driver, const Arguments& arguments, Json&) {
    const std::optional<Key> key = ParseEnum<Key>(arguments.Word(0));
    if (!key)
        Fail("the key must be one of {}", fmt::join(EnumNames<Key>, ", "));
    // Down for 0.05 s, then up for 0.05 s, so that the game sees both states and a following `key`
    // starts from a released one.
    for (const bool isDown : {true, false}) {
        Input::PushKey(*key, isDown);
        driver.RunFor(0.05s);
    }
}

} // namespace

std::optional<std::string> CurrentScreen() {
    const auto ui = UI::Instance();
    if (!ui || ui->CurrentScreenId().empty())
        return std::nullopt;
    return std::string(ui->CurrentScreenId());
}

std::vector<std::string> OpenPopups() {
    const auto ui = UI::Instance();
    return ui ? ui->ShownPopupIds() : std::vector<std::string>();
}

std::vector<Command> TouchCommands() {
    return {
        {"until NAME", "runs until a screen, popup or pressable button of that name shows", Until},
        {"press NAME", "waits for the button, taps it and runs 0.3 s", Press},
        {"hold NAME S", "the same, with the finger down for S seconds", Hold},
        {"tap X Y", "in pixels from the top left", Tap},
        {"drag X1 Y1 X2 Y2", "likewise", Drag},
        {"type TEXT", "types a word into the text field that was pressed", Type},
        {"key NAME", "presses a key, such as R, Digit1 or Left", PressKey},
    };
}

} // namespace pindra::playtest
