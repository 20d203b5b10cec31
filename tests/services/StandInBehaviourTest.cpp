/*
 * Checks how the services' behaviour is read from services.json: absent fields keep their
 * defaults, and bad content is refused with a message that names the place. The file is written
 * first and the engine restarted after it, so that the new run reads it.
 */
#include "services/StandInBehaviour.h"

#include "engine/assets/JsonField.h"
#include "services/Network.h"
#include "support/EngineTest.h"

namespace pindra::tests {
namespace {

using namespace services;
using StandInBehaviourTest = EngineTest;

TEST_F(StandInBehaviourTest, FollowsTheFileAndKeepsTheDefaultsOfWhatItLeavesOut) {
    // No file has been written yet, so this is the default.
    EXPECT_TRUE(Network::IsReachable());

    WriteDataFile("services.json", R"({"network": false, "store": "no-account", "consent": "required"})");
    Restart();
    EXPECT_FALSE(Network::IsReachable());
    EXPECT_EQ(StandInBehaviour::Current().store, StoreBehaviour::NoAccount);
    EXPECT_EQ(StandInBehaviour::Current().consent, ConsentBehaviour::Required);
    // The file does not mention ads, so they stay at Ok.
    EXPECT_EQ(StandInBehaviour::Current().ads, AdsBehaviour::Ok);
}

TEST_F(StandInBehaviourTest, ABadFileSaysWhatIsWrong) {
    // A wrong value is answered with the allowed ones, and a misspelt field is refused instead of
    // being ignored.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"firebase": "off"})", R"(services.json: firebase: expected one of "ok", "fetch-fails", "unavailable")"},
        {R"({"adds": "ok"})", "services.json: adds: unknown field"},
    };
    for (const auto& [text, message] : cases) {
        WriteDataFile("services.json", text);
        Restart();
        // The error comes when the behaviour is asked for, not from the restart before it.
        EXPECT_THAT(StandInBehaviour::Current, testing::ThrowsMessage<DataError>(HasSubstr(message)));
    }
}

} // namespace
} // namespace pindra::tests
