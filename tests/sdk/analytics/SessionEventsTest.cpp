/*
 * Checks what the SDK reports about the session itself: heartbeats, returns from the background,
 * consent and start-up times. The tests steer time in two ways, by running frames for a while and
 * by moving the wall clock without running any, and they switch the focus to send the app away and
 * back. What the vendors received is then read from the journal, where each reading takes away
 * what it returns.
 */
#include "engine/core/WallClock.h"
#include "sdk/analytics/AnalyticsTest.h"
#include "sdk/analytics/CommonEvents.h"
#include "sdk/analytics/IAnalyticsManager.h"
#include "sdk/analytics/user/IAnalyticsUserService.h"
#include "sdk/consent/CmpInfo.h"
#include "sdk/device/AppState.h"
#include "sdk/startup/InitObserver.h"
#include "services/device/EditorWrapperUserData.h"

namespace pindra::tests {
namespace {

using namespace sdk;

TEST_F(AnalyticsTest, AHeartbeatCoversThirtySecondsInTheApp) {
    services::INativeUserData::Use<services::EditorWrapperUserData>();
    LoadSdk();
    RunFrames();
    // The start-up is not finished, so this income is dropped and is missing from "vg" in the
    // first heartbeat.
    CommonEvents::AddCurrencyIncome("too early", 1);
    FinishStartUp();

    CommonEvents::AddCurrentCurrencyValue("coins", [] { return 7.126f; });
    // A second getter for the same name is refused with an error. The first stays, and its 7.126
    // is reported as 7.13.
    CommonEvents::AddCurrentCurrencyValue("coins", [] { return 0.0f; });
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("coins")));
    // Incomes add up by name: stars 1.5 + 1 = 2.5. The zero income and the one with a blank name
    // leave no entry.
    for (const auto& [name, value] : {std::pair("stars", 1.5f), {"coins", 2}, {"stars", 1}, {"none", 0}, {" ", 5}})
        CommonEvents::AddCurrencyIncome(name, value);
    // Unlike an income, an action with the value 0 is reported.
    CommonEvents::SetGameSpecificAction("booster", 0);

    Press({100, 100});
    MovePointer({235, 100});
    RunFor(2.05s);
    Release();
    SetFocused(false);
    RunFor(10s);
    SetFocused(true);
    // Takes away the events of the start-up and of the return, so that the checks below see
    // heartbeats alone.
    TakeRecords();

    // Time in the app is now about 1 + 2.05 + 26.5 = 29.55 seconds, just short of thirty, as the
    // ten in the background do not count. The next 31 seconds pass both 30 and 60, hence two
    // heartbeats.
    RunFor(26.5s);
    EXPECT_THAT(TakeEvents(), IsEmpty());
    RunFor(31s);
    const std::string device = R"("so":"Portrait","bl":-1,"bs":"Unknown","vc":{"coins":7.13})";
    // The times add up: touched 2.1 (2.05 rounded), untouched 27.9 and away 10 make 40. The second
    // heartbeat starts again from zero and has no "vg" or "va", but the current coins are sent
    // each time.
    EXPECT_THAT(TakeEvents(),
                ElementsAre(R"(Telvio heartbeat {"d":0.25,"tt":2.1,"tnt":27.9,"tog":10,"ta":40,"tc":1,)" + device +
                                R"(,"vg":{"stars":2.5,"coins":2},"va":{"booster":0}})",
                            R"(Telvio heartbeat {"d":0,"tt":0,"tnt":30,"tog":0,"ta":30,"tc":0,)" + device + "}"));
}

TEST_F(AnalyticsTest, OnlyAReturnFromTheBackgroundIsReported) {
    StartSdk();
    // Nothing was in the background yet, so this signal must give no event. The one after the
    // return must not repeat the report either.
    AppState::OnForeground().Raise();
    SetFocused(false);
    WallClock::Move(95.5s);
    SetFocused(true);
    AppState::OnForeground().Raise();
    EXPECT_THAT(TakeEvents(), ElementsAre(R"(Telvio app_fg {"time_in_bg":95.5})"));
}

// The player may set the clock back, in the game or outside it.
TEST_F(AnalyticsTest, AClockSetBackGivesNoNegativeTimes) {
    StartSdk();
    RunFor(5s);
    // Frames still count up to the heartbeat, but by the wall clock the time since the start is
    // now about an hour below zero. It has to be reported as 0.
    WallClock::Move(-1h);
    RunFor(30s);
    SetFocused(false);
    WallClock::Move(-1h);
    SetFocused(true);
    AppState::OnForeground().Raise();

    std::vector<double> heartbeats;
    std::optional<double> away;
    for (const Json& record : TakeRecords()) {
        if (record["event"] == "heartbeat")
            heartbeats.push_back(record["properties"]["ta"].get<double>());
        else if (record["event"] == "app_fg")
            away = record["properties"]["time_in_bg"].get<double>();
    }
    // Stops the test before the index below could read from an empty list.
    ASSERT_THAT(heartbeats, testing::SizeIs(1));
    EXPECT_EQ(heartbeats[0], 0);
    // An empty optional does not equal 0, so this also fails when no return was reported.
    EXPECT_EQ(away, 0);
}

TEST_F(AnalyticsTest, ConsentAndTheWaitForItAreReported) {
    StartSdk();
    IAnalyticsUserService& user = *Vossel::Require<IAnalyticsManager>().AnalyticsUserService();
    user.SendTryShowUpdateCmp(2);
    user.SendCmpClosed({.num = 2, .time = 3.456s, .tcfString = "TC", .additionalConsents = "AC"});
    // The 4 seconds spent waiting for the player are taken off twice: 6 - 4 = 2 for the whole SDK
    // and 5 - 4 = 1 for the privacy module. Analytics has no such step and gets only its
    // "init_time".
    user.SendVosselSdkInited({0.5s,
                              6s,
                              {{ModuleType::PrivacyPolicy, {"Privacy", 5s, {{true, "user_gdpr_time", 4s}}}},
                               {ModuleType::Analytics, {"Analytics", 1s}}}});
    EXPECT_THAT(TakeEvents(),
                ElementsAre(R"(Telvio cmp_update_try_show {"num":2})",
                            R"(Telvio cmp_choice {"num":2,"tcf_string":"TC","addtl_consents":"AC","time":"3.46"})",
                            R"(Telvio vossel_sdk_init {"time_since_startup":0.5,"sdk_init_time":6,)"
                            R"("sdk_init_time_no_user":2,"modules_info":{"Privacy":{"user_gdpr_time":4,"init_time":5,)"
                            R"("init_time_no_user":1},"Analytics":{"init_time":1}}})"));
}

} // namespace
} // namespace pindra::tests
