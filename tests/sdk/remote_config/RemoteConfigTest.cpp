/*
 * Starts the SDK against a published config file and checks which values are in force at each
 * stage. Start returns one line for each event it hears, so a missing "fetched" line means that
 * the event was not raised. Publish has to come before the start that is to see it. A restart
 * keeps the data folder, so what one start fetched shows up as the "defaults" reading of the next.
 */
#include "engine/core/Application.h"
#include "sdk/analytics/AnalyticsTest.h"
#include "sdk/remote_config/RemoteConfigService.h"

namespace pindra::tests {
namespace {

using sdk::RemoteConfigService;

class RemoteConfigTest : public AnalyticsTest {
protected:
    // The events of a start, each with the interstitial delay as it read then.
    Lines Start() {
        Lines events;
        const auto note = [&](const char* event) {
            // Reads the value inside the handler, so the line holds what a listener would have got
            // at that moment and not the value at the end of the start.
            events.push_back(fmt::format("{} {}", event, RemoteConfigService::GetLong("new_inter_timer")));
        };
        // Both handlers are in place before StartSdk, as whatever is raised earlier than they are
        // would be missing from the list.
        const Subscription defaults = RemoteConfigService::OnDefaultConfigSet->Subscribe([&] { note("defaults"); });
        const Subscription fetched = RemoteConfigService::OnInitialized->Subscribe([&] { note("fetched"); });
        StartSdk();
        return events;
    }

    void Publish(std::string_view values) const { WriteDataFile("remote-config.json", values); }

    // PassTimeAway quits and moves the start time on; Restart then finds no engine to stop and
    // keeps that time.
    void RestartAfter(Seconds away) {
        PassTimeAway(away);
        Restart();
    }
};

TEST_F(RemoteConfigTest, FetchedValuesHideTheDefaultsAndConvert) {
    // The text holds one value for each conversion: "Yes" and true both read as true, 2.5 reads as
    // the long 2, and null reads as an empty string.
    Publish(R"({"new_inter_timer":30, "new_lvl":null, "on":"Yes", "flag":true, "ratio":2.5, "huge":1e30, "word":"x"})");
    EXPECT_THAT(Start(), ElementsAre("defaults 180", "fetched 30"));

    EXPECT_TRUE(RemoteConfigService::GetBool("on") && RemoteConfigService::GetBool("flag"));
    EXPECT_EQ(RemoteConfigService::GetDouble("ratio"), 2.5);
    EXPECT_EQ(RemoteConfigService::GetLong("ratio"), 2);
    EXPECT_EQ(RemoteConfigService::GetString("new_lvl"), "");
    // A number too big for a long, a word and an absent key all read as zero and false.
    for (const char* const key : {"huge", "word", "missing"}) {
        EXPECT_EQ(RemoteConfigService::GetLong(key), 0);
        EXPECT_FALSE(RemoteConfigService::GetBool(key));
    }
}

TEST_F(RemoteConfigTest, AReleaseBuildAsksTheServerEveryTwelveHours) {
    const auto startRelease = [this] {
        Application::SetDevelopmentBuild(false);
        return Start();
    };
    // Nothing is published yet, so the fetch changes nothing; nor does it hold back the next
    // start, which gets 30 with no time passed.
    EXPECT_THAT(startRelease(), ElementsAre("defaults 180", "fetched 180"));

    Publish(R"({"new_inter_timer":30})");
    Restart();
    EXPECT_THAT(startRelease(), ElementsAre("defaults 180", "fetched 30"));

    Publish(R"({"new_inter_timer":20})");
    // Eleven hours after 30 was fetched, 20 is not asked for yet. One hour more makes twelve and
    // it arrives, so the start in between did not begin the wait anew.
    RestartAfter(11h);
    EXPECT_THAT(startRelease(), ElementsAre("defaults 30", "fetched 30"));
    RestartAfter(1h);
    EXPECT_THAT(startRelease(), ElementsAre("defaults 30", "fetched 20"));

    Publish(R"({"new_inter_timer":10})");
    Restart();
    // A development build does not wait: 10 arrives although 20 was fetched just before.
    Application::SetDevelopmentBuild(true);
    EXPECT_THAT(Start(), ElementsAre("defaults 20", "fetched 10"));
}

TEST_F(RemoteConfigTest, AFailedFetchLeavesTheEarlierValuesInForce) {
    Publish(R"({"new_inter_timer":30})");
    Start();

    // The fetch fails in four ways: by the service, by the network, by JSON that breaks off, and
    // by JSON that is no object. Each time the 30 of the first start stays.
    for (const auto& [behaviour, published] : {std::pair(R"({"firebase":"fetch-fails"})", "{}"),
                                               {R"({"network":false})", "{}"},
                                               {"{}", R"({"new_inter_timer":)"},
                                               {"{}", "[1]"}}) {
        SCOPED_TRACE(fmt::format("{} {}", behaviour, published));
        WriteDataFile("services.json", behaviour);
        Publish(published);
        // Thirteen hours is past the twelve-hour wait, so the wait cannot be what keeps the values
        // old.
        RestartAfter(13h);
        // Drops the lines of the round before, whose warning would otherwise satisfy the check
        // below.
        logLines.clear();
        EXPECT_THAT(Start(), ElementsAre("defaults 30"));
        EXPECT_THAT(logLines, testing::Contains(HasSubstr("[RemoteConfig] Fetching failed (Failure)")))
            << "a warning: the game plays on with the values that it has";
    }
}

TEST_F(RemoteConfigTest, AFailedActivationIsNotAnnounced) {
    // Keeps the defaults and fetches with success, so that activation is the one step that fails.
    struct NeverActivates : services::IFirebaseRemoteConfig {
        Task<> AsyncSetDefaults(services::ConfigValues defaults) override {
            values = std::move(defaults);
            co_return;
        }
        Task<bool> AsyncFetch(Seconds) override { co_return true; }
        Task<bool> AsyncActivate() override { co_return false; }
        const services::ConfigInfo& Info() const override { return info; }
        const services::ConfigValues& AllValues() const override { return values; }

        services::ConfigInfo info{.lastFetchStatus = services::FetchStatus::Success};
        services::ConfigValues values;
    };
    services::IFirebaseRemoteConfig::Use<NeverActivates>();
    EXPECT_THAT(Start(), ElementsAre("defaults 180"));
    // Unlike a failed fetch, this is logged as an error, and has to be taken here or the fixture
    // fails the test at its end.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Activation failed")));
}

TEST_F(RemoteConfigTest, WithoutFirebaseTheDefaultsAreStillServed) {
    // The published 30 must not show in any of the three starts: Firebase switched off, analytics
    // switched off, and Firebase unavailable.
    Publish(R"({"new_inter_timer":30})");
    Settings().analytics.isFirebaseEnabled = false;
    EXPECT_THAT(Start(), ElementsAre("defaults 180"));

    Restart();
    Settings().core.isAnalyticsEnabled = false;
    EXPECT_THAT(Start(), ElementsAre("defaults 180"));

    WriteDataFile("services.json", R"({"firebase":"unavailable"})");
    Restart();
    EXPECT_THAT(Start(), ElementsAre("defaults 180"));
    // Each also holds for an empty list: errors are allowed here, but only ones that speak of
    // Firebase.
    EXPECT_THAT(TakeErrors(), testing::Each(HasSubstr("Firebase")));
}

TEST_F(RemoteConfigTest, ARepeatedDefaultKeepsItsFirstValue) {
    // The key comes twice, with 1 and then 2: the 1 is served and the repeat is logged as an error
    // that names the key.
    OverrideAsset("config/Vossel/RemoteConfigDefaults.json",
                  R"({"pairs":[{"key":"new_inter_timer","value":"1"},{"key":"new_inter_timer","value":"2"}]})");
    Restart();
    EXPECT_THAT(Start(), ElementsAre("defaults 1", "fetched 1"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("new_inter_timer")));
}

} // namespace
} // namespace pindra::tests
