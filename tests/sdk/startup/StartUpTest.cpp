/*
 * Runs the SDK's start under many service behaviours and settings, and checks that it waits for
 * the player, ends in every listed case and reports what went wrong. Most tests launch with one
 * JSON text for the services and sometimes a second for the settings, then run frames until the
 * wrapper says it is initialised. The module order is tested apart, on a ModulesInitializer filled
 * with fake modules. Errors that a test expects are taken from the log before it ends.
 */
#include "sdk/SdkTest.h"
#include "sdk/Vossel.h"
#include "sdk/consent/AttService.h"
#include "sdk/startup/ModulesInitializer.h"
#include "services/mediation/IAdMediation.h"

namespace pindra::tests {
namespace {

using namespace sdk;

using SdkStartUpTest = SdkTest;

TEST_F(SdkStartUpTest, NothingStartsBeforeThePlayerHasAnsweredAndTheSecondStartAsksNothing) {
    const auto expectNothingStarted = [this] {
        // Three seconds give a start that does not wait for the answer time to show itself.
        RunFor(3s);
        EXPECT_FALSE(VosselWrapper::IsInitialized());
        // A file that does not exist also reads as empty, so this holds whether or not the file
        // was made.
        EXPECT_EQ(ReadDataFile("analytics.jsonl"), "");
        EXPECT_FALSE(services::IAdMediation::Get().GetSdkConfiguration().isInitialized);
    };

    Launch(R"({"consent": "required"})");
    expectNothingStarted();
    EXPECT_FALSE(VosselWrapper::IsAllGdprAccepted());
    // The two questions come one after the other: the consent window is not up while the first is
    // unanswered.
    EXPECT_FALSE(Shows("ConsentAccept"));

    // Subscribed before the first click, so that no module can come up unheard.
    std::vector<ModuleType> started;
    Vossel::ModulesInitializer()->OnModuleInitialized.Subscribe(Lifetime::Endless(),
                                                                [&](ModuleType module) { started.push_back(module); });
    Click("Accept");
    expectNothingStarted();
    // The first answer counts as given, yet the start still waits for the second one.
    EXPECT_TRUE(VosselWrapper::IsAllGdprAccepted());

    Click("ConsentAccept");
    ASSERT_TRUE(RunUntil(VosselWrapper::IsInitialized, 1s));
    EXPECT_THAT(started, ElementsAre(ModuleType::PrivacyPolicy, ModuleType::Analytics, ModuleType::Advertising,
                                     ModuleType::WebPresenter));

    // The report is looked for a few frames after the start has ended, not in the same frame.
    RunFrames(5);
    const Json timings = Reported("vossel_sdk_init").at(0)["modules_info"];
    EXPECT_TRUE(timings["PrivacyPolicyModule"].contains("user_gdpr_time"));
    EXPECT_TRUE(timings["PrivacyPolicyModule"].contains("user_consent_time"));
    EXPECT_TRUE(timings["AdvertisingModule"].contains("AppLovin"));

    // The same required consent, but nobody clicks now: the start can end only if the earlier
    // answers were kept.
    Launch(R"({"consent": "required"})");
    EXPECT_TRUE(RunUntil(VosselWrapper::IsInitialized, 1s));
}

TEST_F(SdkStartUpTest, EndsHoweverTheServicesBehave) {
    const std::pair<const char*, const char*> behaviours[]{
        {"ads", "ok"},           {"ads", "no-fill"},          {"ads", "display-fails"},   {"ads", "late-reward"},
        {"ads", "init-fails"},   {"bidding", "fails"},        {"bidding", "silent"},      {"consent", "fails"},
        {"consent", "required"}, {"firebase", "fetch-fails"}, {"firebase", "unavailable"}};
    // Serves as the condition of RunUntil, which calls it before every frame, so a window is
    // answered whenever it turns up. It refuses the consent, so a refusal has to let the start end
    // too.
    const auto answerAndAsk = [this] {
        for (const char* const button : {"Accept", "ConsentRefuse"}) {
            if (Shows(button))
                Click(button);
        }
        return VosselWrapper::IsInitialized();
    };

    // Eleven behaviours, each with and without a network, make 22 starts.
    for (const bool isOnline : {true, false}) {
        for (const auto& [service, behaviour] : behaviours) {
            const std::string services = Json{{"network", isOnline}, {service, behaviour}}.dump();
            // The engine is stopped before its preferences are deleted; without them each round
            // begins as a first start, with no answers left from the round before.
            Quit();
            std::filesystem::remove(options.dataFolder / "preferences.db");
            Launch(services);
            EXPECT_TRUE(RunUntil(answerAndAsk, 2s)) << services;
            // Errors may be logged, but each has to carry the SDK's own prefix.
            EXPECT_THAT(TakeErrors(), testing::Each(testing::StartsWith("Vossel:E: "))) << services;
        }
    }
}

TEST_F(SdkStartUpTest, EndsWithAnyModuleSwitchedOff) {
    // Advertising has to stay last: the check after the loop relies on the launch that left it
    // off.
    for (const char* const module : {"isPrivacyPolicyEnabled", "isAnalyticsEnabled", "isAdvertisingEnabled"}) {
        SCOPED_TRACE(module);
        LaunchToEnd("{}", Json{{"core", {{module, false}, {"useInAppWebPresenter", false}}}}.dump());
        // Ads are available in the first two rounds and not in the third, so switching off another
        // module does not take them away.
        EXPECT_EQ(VosselWrapper::IsAdAvailable(AdType::Interstitial, "test"),
                  Settings::Instance().core.isAdvertisingEnabled);
    }

    VosselWrapper::ShowRewardVideo("test");
    EXPECT_THAT(TakeErrors(), ElementsAre("Vossel:E: Advertising not initialised."));
}

TEST_F(SdkStartUpTest, RefusesAModuleThatComesTooLate) {
    // The start has to be over first, for that is what makes the installer late.
    LaunchToEnd();
    AttModuleInstaller late;
    EXPECT_FALSE(Vossel::ModulesInitializer()->AddInitializer(&late));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("when modules already initialized")));
}

// A module that is ready a frame after its turn, or before it.
struct FakeModule final : IModuleInitializer {
    FakeModule(ModuleType module, bool isInitialized) : module(module), isInitialized(isInitialized) {}
    ModuleType Module() const override { return module; }
    bool IsInitialized() const override { return isInitialized; }
    Task<> Initialize() override {
        // Waiting a frame keeps the module unready when Initialize first returns to its caller,
        // which lets a test look at the state in between.
        co_await NextFrame();
        isInitialized = true;
    }

    ModuleType module;
    bool isInitialized;
};

TEST_F(SdkStartUpTest, ModulesStartInTheirOrderAndOneThatIsReadyIsSkipped) {
    FakeModule advertising(ModuleType::Advertising, false);
    FakeModule ready(ModuleType::Analytics, true);
    FakeModule privacy(ModuleType::PrivacyPolicy, false);
    FakeModule secondPrivacy(ModuleType::PrivacyPolicy, false);
    ModulesInitializer modules;
    // Added with advertising first and privacy last, so a start in the order of adding would fail
    // the check below.
    for (IModuleInitializer* const module : {&advertising, &ready, &privacy})
        EXPECT_TRUE(modules.AddInitializer(module));
    // The type decides, not the object: a second privacy module is refused although it is another
    // instance.
    EXPECT_FALSE(modules.AddInitializer(&secondPrivacy));
    EXPECT_FALSE(modules.AddInitializer(nullptr));
    EXPECT_THAT(TakeErrors(), ElementsAre("Vossel:E: PrivacyPolicy initializer already added!",
                                          "Vossel:E: Initializer cannot be null."));

    std::vector<ModuleType> started;
    modules.OnModuleInitialized.Subscribe(Lifetime::Endless(), [&](ModuleType module) { started.push_back(module); });
    // The task is not awaited; it goes on as frames run. Right after the call the privacy module
    // is still waiting for its frame.
    modules.InitializeAllModules().Forget();
    EXPECT_FALSE(modules.IsModuleInitialized(ModuleType::PrivacyPolicy));
    // Two modules need a frame each, so three frames are enough. The ready one is passed over
    // without an event.
    RunFrames(3);
    EXPECT_THAT(started, ElementsAre(ModuleType::PrivacyPolicy, ModuleType::Advertising));
    EXPECT_TRUE(modules.IsModuleInitialized(ModuleType::Advertising));
    // A type that was never added reads as not initialised.
    EXPECT_FALSE(modules.IsModuleInitialized(ModuleType::WebPresenter));
}

TEST_F(SdkStartUpTest, UnusableSettingsStopTheStartAndSayWhy) {
    // A section that is null, a level that does not exist and a texture that is not there. The
    // message has to name the field by its path from the root, as in
    // "logging.releaseBuildLogLevel".
    const std::pair<const char*, const char*> cases[]{
        {R"({"core": null})", "core"},
        {R"({"logging": {"releaseBuildLogLevel": "Loud"}})", "logging.releaseBuildLogLevel"},
        {R"({"appIconTexture": "no/such"})", "appIconTexture"}};
    for (const auto& [settings, field] : cases)
        EXPECT_THAT([&] { Launch("{}", settings); }, testing::ThrowsMessage<StartupError>(HasSubstr(field)));

    std::filesystem::remove(Assets::Path(Settings::SettingsPath));
    Restart();
    // The function itself is handed over, as the matcher makes the call and catches what it
    // throws.
    EXPECT_THAT(scenes::StartSdk, testing::ThrowsMessage<StartupError>(HasSubstr("VosselSDKSettings.json")));
}

TEST_F(SdkStartUpTest, KeysStayOutOfTheLogAndTheAnalytics) {
    // The level is Info so that the log has the most chance to give a key away.
    LaunchToEnd("{}", R"({"logging": {"releaseBuildLogLevel": "Info"}, "appLovin": {"sdkKey": "SECRET"},
                          "amazon": {"appId": {"android": "SECRET"}}})");
    // Shows that info lines do reach the log; without it, finding no key there would prove little.
    EXPECT_THAT(logLines, Contains(HasSubstr("Amazon is initialized: True")));
    EXPECT_THAT(logLines, Not(Contains(HasSubstr("SECRET"))));
    EXPECT_THAT(ReadDataFile("analytics.jsonl"), Not(HasSubstr("SECRET")));
}

} // namespace
} // namespace pindra::tests
