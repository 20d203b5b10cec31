/*
 * Turns the SDK's reports of screens, heartbeats, start-up and consent into named events with flat
 * or nested properties, and sends them through the IAnalytics that each adapter was given. Both
 * screen calls check the level and then meet in SendScreenEvent, which merges the caller's data.
 * Groups with nothing in them and times that would add nothing are left out of the events.
 */
#include "sdk/analytics/telvio/TelvioAdapters.h"

#include "sdk/Vossel.h"
#include "sdk/analytics/CommonEvents.h"
#include "sdk/analytics/IAnalytics.h"
#include "sdk/consent/CmpInfo.h"
#include "sdk/startup/InitObserver.h"
#include "sdk/utility/CSharpUtility.h"

namespace pindra::sdk {
namespace {

namespace Names = CommonEventsConstants;

// A missing level on these three screens is a mistake in the calling game, but it costs a warning
// and not the event: "win" without a level is still sent, just without a level number.
void WarnOfMissingLevel(std::string_view operation, std::string_view screenName, std::optional<int> levelNumber) {
    if (!levelNumber && (screenName == "game" || screenName == "win" || screenName == "lose"))
        LogWarning("{}: Please pass level argument for {} screen!", operation, screenName);
}

void SetUnlessEmpty(EventProperties& properties, std::string key, const EventProperties& nested) {
    if (!nested.IsEmpty())
        properties.Set(std::move(key), nested);
}

float InSeconds(Seconds time) {
    return static_cast<float>(time.count());
}

// The module's own time records lie beside its totals in one flat set. The time without the player
// is there only if the module waited for the player: with 5 s in all and 3 s of waiting, init_time
// is 5 and init_time_no_user is 2. With no waiting the second figure would repeat the first.
EventProperties Describe(const ModuleInfo& module) {
    EventProperties times;
    for (const ModuleInfo::TimeRecord& record : module.records)
        times.Add(record.name, InSeconds(record.time));
    times.Set("init_time", InSeconds(module.initTime));
    if (const Seconds waited = module.UserDependentTime(); waited > 0s)
        times.Set("init_time_no_user", InSeconds(module.initTime - waited));
    return times;
}

} // namespace

void TelvioGame::SendScreenShow(std::string_view screenName, std::optional<int> levelNumber,
                                const EventProperties& data) {
    WarnOfMissingLevel("SendScreenShow", screenName, levelNumber);
    SendScreenEvent(Names::ScreenShow, {{Names::Screen, screenName}}, levelNumber, data);
}

void TelvioGame::SendScreenAction(std::string_view screenName, std::string_view screenActionName,
                                  std::optional<int> levelNumber, const EventProperties& data) {
    WarnOfMissingLevel("SendScreenAction", screenName, levelNumber);
    SendScreenEvent(Names::ScreenAction, {{Names::Screen, screenName}, {Names::Action, screenActionName}}, levelNumber,
                    data);
}

// Takes the properties by value because it adds to them, which leaves the caller's data untouched.
void TelvioGame::SendScreenEvent(std::string_view eventName, EventProperties properties, std::optional<int> levelNumber,
                                 const EventProperties& data) const {
    properties.AddAll(data);
    // Tests for presence and not for zero, so level 0 is sent as a level.
    if (levelNumber)
        properties.Set(Names::LevelNumber, *levelNumber);
    Analytics().SendEvent(eventName, properties);
}

void TelvioHeartbeats::SendHeartbeat(const HeartbeatData& beat) {
    EventProperties properties{
        {"d", beat.distance},           {"tt", beat.touchTime},    {"tnt", beat.nonTouchTime},
        {"tog", beat.nonGameTime},      {"ta", beat.allTime},      {"tc", beat.touchCount},
        {"so", beat.screenOrientation}, {"bl", beat.batteryLevel}, {"bs", beat.batteryStatus},
    };
    // These four are sets of properties themselves and go in nested under their keys. The measures
    // above are sent with every beat, even when they are zero.
    SetUnlessEmpty(properties, "vc", beat.currentValues);
    SetUnlessEmpty(properties, "vg", beat.incomeValues);
    SetUnlessEmpty(properties, "vs", beat.expensesValues);
    SetUnlessEmpty(properties, "va", beat.gameSpecificActions);
    _analytics.SendEvent("heartbeat", properties);
}

void TelvioUser::SendVosselSdkInited(const VosselInitInfo& initInfo) {
    EventProperties modules;
    Seconds waited{};
    // The map's key is not used; a module is reported under its name. Waiting is summed over all
    // modules, so with 3 s in one, 1 s in another and a start-up of 10 s, sdk_init_time_no_user is
    // 6.
    for (const auto& [type, module] : initInfo.moduleInfos) {
        modules.Set(module.name, Describe(module));
        waited += module.UserDependentTime();
    }

    EventProperties properties{{"time_since_startup", InSeconds(initInfo.timeSinceStartup)},
                               {"sdk_init_time", InSeconds(initInfo.initTime)}};
    if (waited > 0s)
        properties.Set("sdk_init_time_no_user", InSeconds(initInfo.initTime - waited));
    SetUnlessEmpty(properties, "modules_info", modules);
    Analytics().SendEvent("vossel_sdk_init", properties);
}

void TelvioUser::SendCmpClosed(const CmpInfo& info) {
    Analytics().SendEvent("cmp_choice", {{"num", info.num},
                                         {"tcf_string", info.tcfString},
                                         {"addtl_consents", info.additionalConsents},
                                         {"time", CSharpUtility::ToStringInvariant(InSeconds(info.time))}});
}

void TelvioUser::SendTryShowUpdateCmp(int formNumber) {
    Analytics().SendEvent("cmp_update_try_show", {{"num", formNumber}});
}

} // namespace pindra::sdk
