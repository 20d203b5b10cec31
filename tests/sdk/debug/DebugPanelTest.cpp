/*
 * Checks the debug panel of development builds and the helpers behind it. The panel tests start
 * the SDK with the development flag on, open the tabs by clicking their buttons and read the
 * labels on the screen. The last test calls a plain function and needs no scene.
 */
#include "engine/core/Application.h"
#include "engine/ui/Label.h"
#include "sdk/SdkTest.h"
#include "sdk/Vossel.h"
#include "sdk/debug/VosselDebug.h"
#include "sdk/debug/settings/AdvertisingPanels.h"

namespace pindra::tests {
namespace {

using namespace sdk;

class SdkDebugPanelTest : public SdkTest {
protected:
    // The flag comes first, because the start decides whether the panel exists.
    static void StartAsDevelopmentBuild() {
        Application::SetDevelopmentBuild(true);
        scenes::StartSdk();
    }
};

TEST_F(SdkDebugPanelTest, TheReleaseBuildHasNeitherServiceNorWidget) {
    LaunchToEnd();
    EXPECT_EQ(Vossel::Resolve<VosselDebug>(), nullptr);
    EXPECT_FALSE(Shows("SdkDebug"));
}

TEST_F(SdkDebugPanelTest, NoTabShowsASecret) {
    Settings& settings = Settings::Instance();
    // Puts the same word into seven secret settings before the start, so one search finds a leak
    // of any of them.
    for (std::string* const secret :
         {&settings.appLovin.sdkKey, &settings.appMetrica.apiKey, &settings.appsFlyer.androidDevKey,
          &settings.facebook.clientToken, &settings.gameAnalytics.androidGameKey,
          &settings.gameAnalytics.androidSecretKey, &settings.telvio.androidApiKey})
        *secret = "hunter2";
    StartAsDevelopmentBuild();
    Click("Accept");
    ASSERT_TRUE(RunUntil(VosselWrapper::IsInitialized, 5s));

    int setCount = 0;
    for (const char* const button : {"SdkDebug", "SdkApp", "SdkLog", "SdkSettings", "SdkAdvertising", "SdkAnalytics"}) {
        Click(button);
        RunFrames(2);
        for (const Label* const label : Scenes::All().GetComponentsInChildren<Label>()) {
            EXPECT_THAT(label->Text(), Not(HasSubstr("hunter2")));
            // A filled secret is shown as "set". Counting seven proves that the tabs really listed
            // these settings; panels without labels would pass the search for the secret alone.
            setCount += label->Text() == "set";
        }
    }
    EXPECT_EQ(setCount, 7);
    EXPECT_THAT(logLines, Not(Contains(HasSubstr("hunter2"))));
}

TEST_F(SdkDebugPanelTest, TheLogKeepsTheNewestWholeCharacters) {
    StartAsDevelopmentBuild();
    VosselDebug::CleanLog();
    // The limit counts characters, not bytes. The filler takes the limit minus 2, the line break 1
    // and one "é" 1, which fills it exactly. The other "é" is dropped whole, although each takes
    // two bytes.
    const std::string filler(VosselDebug::MaxLogLength - 2, 'x');
    Log::Info("éé");
    Log::Info("{}", filler);
    EXPECT_EQ(VosselDebug::LogText(), filler + "\né");
}

TEST(AdapterVersion, IsCutOnlyWhenItHasFourParts) {
    // Four parts between underscores are read as two pairs, and the first pair is kept. Three
    // parts are returned as they are.
    EXPECT_EQ(TargetSpecificVersion("android_1.2_ios_3.4"), "android_1.2");
    EXPECT_EQ(TargetSpecificVersion("android_1.2_beta"), "android_1.2_beta");
}

} // namespace
} // namespace pindra::tests
