/*
 * Plays vibrations through a booted economy and judges them by the strengths the platform is asked
 * to rumble at. A test boots and subscribes first, since the recorded strengths come only from
 * that subscription. Requests then go to the service by type or by place, or the player's switch
 * is changed by message, and running time on lets later steps of a pattern arrive.
 */
#include "economy/haptics/VibrationsService.h"
#include "economy/settings/SettingsMessages.h"
#include "engine/host/Platform.h"
#include "framework/messages/MessageManager.h"
#include "game_support/EconomyTest.h"

namespace pindra::tests {
namespace {

using namespace economy;
using gameplay::VibrationType;

class VibrationsTest : public EconomyTest {
protected:
    void BootAndListen() {
        Boot();
        Platform::RumbleRequested().Subscribe(_listening,
                                              [this](float strength, Seconds) { strengths.push_back(strength); });
    }

    // Whether the motor was started.
    bool IsFelt(auto request) {
        // Cleared first, so only a rumble requested during Play itself counts; no frame runs
        // before the answer.
        strengths.clear();
        ResolveService<VibrationsService>().Play(request);
        return !strengths.empty();
    }

    std::vector<float> strengths;

private:
    // Declared after strengths, so it is destroyed first, while the vector its callback writes to
    // still exists.
    LifetimeScope _listening;
};

TEST_F(VibrationsTest, APatternPlaysThroughAndEachTypeHasItsOwnCooldown) {
    BootAndListen();
    EXPECT_TRUE(IsFelt(VibrationType::Attention));
    RunFor(0.5s);
    EXPECT_THAT(strengths, ElementsAre(1, 0.5f));

    EXPECT_TRUE(IsFelt(VibrationType::Complete));
    EXPECT_TRUE(IsFelt(VibrationType::ShortComplete));
    RunFor(0.1s);
    EXPECT_FALSE(IsFelt(VibrationType::Complete));
    // Now 0.25 s after the Complete that was felt; the refused one at 0.1 s must not have
    // prolonged the cooldown beyond this.
    RunFor(0.15s);
    EXPECT_TRUE(IsFelt(VibrationType::Complete));
    EXPECT_FALSE(IsFelt(VibrationType::None));
}

TEST_F(VibrationsTest, OnlyThePlacesFirstEntryCounts) {
    OverrideAsset("config/vibrations.json", R"({"VibrationByPlaceList": [
        {"PlaceId": "ClickedPause", "VibrationType": "Easy", "IsDisabled": true},
        {"PlaceId": "ClickedPause", "VibrationType": "Easy"},
        {"PlaceId": "CoinsBounce", "VibrationType": "Easy"}]})");
    BootAndListen();
    EXPECT_FALSE(IsFelt(VibrationPlaceId::ClickedPause));
    // A place without an entry stays still, just as a disabled one does.
    EXPECT_FALSE(IsFelt(VibrationPlaceId::ClickedRestart));
    EXPECT_TRUE(IsFelt(VibrationPlaceId::CoinsBounce));
}

TEST_F(VibrationsTest, ThePlayersSwitchIsSavedAndFeltOnlyWhenTurnedOn) {
    BootAndListen();
    DispatchMessage(MessageSettingsToggleValueUpdated{SettingsToggleType::Vibro, false});
    DispatchMessage(MessageSettingsToggleValueUpdated{SettingsToggleType::Sound, true});
    EXPECT_THAT(strengths, IsEmpty());

    BootAndListen();
    std::vector<bool> answers;
    LifetimeScope asking;
    RegisterHandler<MessageResponseSettingsToggleValue>(asking,
                                                        [&](const auto& answer) { answers.push_back(answer.isOn); });
    // The Sound question gets no answer here, so the single false below belongs to Vibro and was
    // read back after the second boot.
    DispatchMessage(MessageRequestSettingsToggleValue{SettingsToggleType::Sound});
    DispatchMessage(MessageRequestSettingsToggleValue{SettingsToggleType::Vibro});
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_FALSE(IsFelt(VibrationType::Easy));

    // IsFelt has just emptied strengths, so what is found afterwards comes from switching on.
    DispatchMessage(MessageSettingsToggleValueUpdated{SettingsToggleType::Vibro, true});
    EXPECT_FALSE(strengths.empty());
}

} // namespace
} // namespace pindra::tests
