/*
 * Fills labels with version numbers, the frame rate and the debug log. Versions are written once,
 * the rate at intervals, and the log whenever a line arrives.
 */
#include "sdk/debug/InfoLabels.h"

#include "engine/core/Build.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "sdk/Vossel.h"
#include "sdk/debug/VosselDebug.h"

namespace pindra::sdk {
namespace {

Label& LabelOf(const Component& component) {
    return component.Object().RequireComponent<Label>();
}

} // namespace

void AppVersionComponent::OnStart() {
    LabelOf(*this).SetText(fmt::format("Version\n{}", Build::Version()));
}

void SdkVersionComponent::OnStart() {
    LabelOf(*this).SetText(fmt::format("Vossel SDK\n{}", Vossel::SDK_VERSION));
}

// The engine is released with the game, under the same number.
void EngineVersionComponent::OnStart() {
    LabelOf(*this).SetText(fmt::format("Engine\n{}", Build::Version()));
}

void FpsCounter::OnFrame() {
    // A zero delta would end up as the divisor below.
    if (Time::RealNow() < _nextRefresh || Time::RealDelta() <= 0s)
        return;
    _nextRefresh = Time::RealNow() + _refreshRate;
    // Taken from this one frame, not an average: a delta of 20 ms shows 50.
    LabelOf(*this).SetNumber(std::llround(1s / Time::RealDelta()));
}

void VosselConsole::CleanConsole() {
    // Clearing the log raises no event, so the label is refreshed by hand.
    VosselDebug::CleanLog();
    Refresh();
}

void VosselConsole::OnEnable() {
    VosselDebug::OnLogMessage->Subscribe(WhileEnabled(), [this] { Refresh(); });
    // Catches up with lines logged while this was disabled.
    Refresh();
}

void VosselConsole::Refresh() {
    LabelOf(*this).SetText(VosselDebug::LogText());
}

} // namespace pindra::sdk
