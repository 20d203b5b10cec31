/*
 * Plays through the privacy window, the consent form and the links as a player meets them. Tests
 * launch the game with a region and settings given as JSON, click buttons by name and check the
 * screen, the stored preferences and the events reported. A second launch within a test keeps what
 * the first one stored, which is how a returning player is tested. Both windows and forms need
 * some time to open or close, so the tests run the game for a moment before they look.
 */
#include "engine/core/Screen.h"
#include "engine/host/Platform.h"
#include "engine/storage/Preferences.h"
#include "sdk/SdkTest.h"
#include "sdk/Vossel.h"
#include "sdk/privacy/PrivacyPolicyService.h"
#include "sdk/privacy/PrivacyWindowView.h"
#include "sdk/privacy/VosselPrivacyPolicy.h"
#include "services/Network.h"

namespace pindra::tests {
namespace {

using namespace sdk;

class PrivacyTest : public SdkTest {
protected:
    static constexpr const char* ConsentRegion = R"({"consent": "required"})";

    // Leaves the first consent form answered, so later forms in a test start at number 2. A failed
    // ASSERT ends only this function and not the test that called it.
    void PassFirstStartInConsentRegion() {
        Launch(ConsentRegion);
        Click("Accept");
        Click("ConsentAccept");
        ASSERT_TRUE(RunUntil(VosselWrapper::IsInitialized, 1s));
    }

    // The layout shown is told by the name of its object. The result of the search is used
    // unchecked, so the window must be open.
    static std::string ShownView() {
        return Scenes::All().GetComponentInChildren<PrivacyWindowView>()->Object().Name();
    }
};

TEST_F(PrivacyTest, AcceptanceIsStoredAtOnce) {
    Launch();
    WaitFor("Accept");
    std::vector<std::string> flushed;
    const Subscription watching = Preferences::Flushed().Subscribe([&](const auto& keys) { flushed = keys; });

    // No frame runs between this call and the check, so the key has to be written out within the
    // call itself.
    Vossel::Require<IPrivacyPolicyService>().AcceptPrivacyPolicy();
    EXPECT_THAT(flushed, ElementsAre("VosselGDPR"));
}

TEST_F(PrivacyTest, APlayerWhoMovesToAConsentRegionIsAskedOnceMore) {
    Launch();
    WaitFor("Accept");
    EXPECT_FALSE(ShowsText("privacy choices"));
    Click("Accept");
    ASSERT_TRUE(RunUntil(VosselWrapper::IsInitialized, 1s));
    // Outside a consent region the acceptance does not store the consent key. Its absence is what
    // makes the next launch, now in such a region, ask again.
    EXPECT_FALSE(Preferences::HasKey("VosselTcfGDPR"));
    EXPECT_FALSE(VosselWrapper::IsConsentFormAvailable());

    Launch(ConsentRegion);
    WaitFor("Accept");
    EXPECT_TRUE(ShowsText("To be consistent with data protection laws"));
    EXPECT_FALSE(VosselWrapper::IsAllGdprAccepted());
    Click("Accept");
    EXPECT_EQ(Preferences::GetInt("VosselTcfGDPR"), 1);
}

TEST_F(PrivacyTest, WithTheModuleOffThereIsNothingToAccept) {
    Launch("{}", R"({"core": {"isPrivacyPolicyEnabled": false}})");
    EXPECT_TRUE(VosselWrapper::IsAllGdprAccepted());
    EXPECT_TRUE(RunUntil(VosselWrapper::IsInitialized, 1s));
}

TEST_F(PrivacyTest, TheWindowFollowsTheScreenAndShowsTheGamesOwnTexts) {
    Launch();
    PrivacyPolicyTexts texts = PrivacyPolicyTexts::GetDefaultTexts();
    texts.header = "Welcome";
    // A blank text is refused with an error that names the field, while the header set beside it
    // is still used.
    texts.termsOfUseLinkText = " ";
    VosselPrivacyPolicy::SetPrivacyPolicyTexts(texts);
    EXPECT_THAT(TakeErrors(), ElementsAre("Vossel:E: Invalid text! Argument: termsOfUseLinkText"));

    WaitFor("Accept");
    EXPECT_EQ(ShownView(), "Portrait");

    // The stand-in's screen is 2.25 inches across, so 720 pixels make 320 dots to the inch and 2 pixels a unit. From
    // 481 units on, the window is wide.
    const auto viewAt = [this](int width) {
        Screen::Resize(width, 720);
        RunFor(0.5s);
        return ShownView();
    };
    // 960 pixels are 480 units and still narrow; 962 pixels are 481 and the first wide width.
    EXPECT_EQ(viewAt(960), "Portrait");
    EXPECT_EQ(viewAt(962), "Landscape");
    EXPECT_TRUE(ShowsText("Welcome"));

    Click("Accept");
    EXPECT_TRUE(VosselWrapper::IsAllGdprAccepted());
}

TEST_F(PrivacyTest, LinksOpenOnePageAtATimeOverTheWindow) {
    Launch("{}", R"({"privacyPolicy": {"androidTermsLink": "https://example.org/terms"}})");
    Click("PrivacyLink");
    // Asked for while the other page is open, so it must be ignored: the first page stays and its
    // Close is the only button within reach.
    VosselWrapper::ShowTermsOfUse();
    RunFor(0.5s);
    EXPECT_THAT(Inspection::ReachableButtons(), ElementsAre("Close"));
    EXPECT_TRUE(ShowsText("Nothing leaves this machine"));
    EXPECT_FALSE(ShowsText("Page not available"));

    Click("Close");
    Click("TermsLink");
    RunFor(0.5s);
    EXPECT_TRUE(ShowsText("Page not available"));
    Click("Close");
    // The pages lay over the privacy window, which must still be waiting for its answer.
    EXPECT_TRUE(Shows("Accept"));
}

TEST_F(PrivacyTest, WithoutTheInAppPresenterALinkLeavesTheGame) {
    LaunchToEnd("{}", R"({"core": {"useInAppWebPresenter": false},
                          "privacyPolicy": {"androidTermsLink": "https://example.org/terms"}})");
    std::string opened;
    // Subscribed before the call so that the request cannot be missed. The address must arrive
    // unchanged.
    const Subscription watching = Platform::LinkRequested().Subscribe([&](const std::string& url) { opened = url; });
    VosselWrapper::ShowTermsOfUse();
    EXPECT_EQ(opened, "https://example.org/terms");
}

TEST_F(PrivacyTest, FormsAreNumberedAndReportedAndDoNotOverlap) {
    PassFirstStartInConsentRegion();
    VosselWrapper::ShowUpdateConsentForm();
    // Comes while the first form is still opening and is dropped. Hence one reported attempt, and
    // no second form once the first is answered.
    VosselWrapper::ShowUpdateConsentForm();
    Click("ConsentRefuse");
    RunFor(0.5s);
    EXPECT_THAT(Inspection::ReachableButtons(), IsEmpty());

    const std::vector<Json> choices = Reported("cmp_choice");
    // One choice comes from the first start and one from the update. The size is asserted first
    // because the lines below index the list.
    ASSERT_EQ(choices.size(), 2u);
    EXPECT_EQ(choices[0]["num"], 1);
    EXPECT_EQ(choices[1]["num"], 2);
    EXPECT_NE(choices[0]["tcf_string"], choices[1]["tcf_string"]);
    EXPECT_EQ(choices[1]["tcf_string"], Preferences::GetString("IABTCF_TCString"));
    EXPECT_EQ(Reported("cmp_update_try_show").size(), 1u);
    // The number stored is that of the next form: two were shown, so it is 3.
    EXPECT_EQ(Preferences::GetInt("Vossel.Cmp.FormNum"), 3);
}

TEST_F(PrivacyTest, AnUpdateAttemptThatEndsEarlyDoesNotBlockTheNext) {
    PassFirstStartInConsentRegion();
    services::Network::SetReachable(false);
    // Without a network the attempt ends with no form. The mark that keeps forms from overlapping
    // must be cleared on this path too, or the second attempt below would be dropped.
    VosselWrapper::ShowUpdateConsentForm();
    RunFor(0.5s);
    EXPECT_FALSE(Shows("ConsentAccept"));

    services::Network::SetReachable(true);
    VosselWrapper::ShowUpdateConsentForm();
    RunFor(0.5s);
    EXPECT_TRUE(Shows("ConsentAccept"));
}

} // namespace
} // namespace pindra::tests
