/*
 * Writes a remote-config.json, starts the SDK and checks by message what the controller answers
 * and announces, and which analytics events follow.
 */
#include "gameplay/remote_config/RemoteConfigController.h"

#include "framework/messages/MessageManager.h"
#include "gameplay/remote_config/RemoteConfigMessages.h"
#include "gameplay/remote_config/TelvioManager.h"
#include "sdk/analytics/AnalyticsTest.h"

namespace pindra::tests {
namespace {

using namespace gameplay;
using testing::Contains;

using RemoteConfigControllerTest = AnalyticsTest;

std::string AskForValues() {
    // The callbacks write into these locals, so only an answer given during the dispatch shows;
    // the start values mark a request that nobody answered.
    std::string levels = "unanswered";
    int delay = -1;
    DispatchMessage(RequestRemoteConfigForLevelsMessage{[&](const std::string& name) { levels = name; }});
    DispatchMessage(RequestRemoteConfigForInterstitialDelayMessage{[&](int seconds) { delay = seconds; }});
    return fmt::format("'{}' {}", levels, delay);
}

TEST_F(RemoteConfigControllerTest, AnswersWithTheValuesOfTheMomentAndReportsTheGroup) {
    // The timer is 2^32 + 1: cut to 32 bits it would be 1, but the largest int is expected. Until
    // FinishStartUp the answers are an empty name and 180, though the file is already there.
    WriteDataFile("remote-config.json",
                  R"({"new_lvl":"hard", "new_inter_timer":4294967297, "AbTestName":"levels", "AbTestGroup":"B"})");
    LoadSdk();
    const TelvioManager telvio;
    const RemoteConfigController controller;
    EXPECT_EQ(AskForValues(), "'' 180");

    FinishStartUp();
    EXPECT_EQ(AskForValues(), "'hard' 2147483647");
    EXPECT_THAT(TakeEvents(), Contains(R"(Telvio FBS {"levels":"B"})").Times(1));
}

TEST_F(RemoteConfigControllerTest, ATestWithoutAGroupIsAnnouncedAsNone) {
    WriteDataFile("remote-config.json", R"({"AbTestName":"levels"})");
    StartSdk();
    const TelvioManager telvio;
    RemoteConfigController controller;

    Lines announced;
    RegisterHandler<RemoteConfigReceivedMessage>(
        controller, [&](const auto& message) { announced.push_back(message.abTestName + '/' + message.abGroup); });
    controller.ProcessRemoteConfigReceivedEarly();
    // The handler joins name and group with a slash, so a lone slash means that both came empty,
    // the name too.
    EXPECT_THAT(announced, ElementsAre("/"));
    EXPECT_THAT(TakeEvents(), IsEmpty());
}

} // namespace
} // namespace pindra::tests
