#include "economy/flows/FlowTest.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Inspection.h"

#include <filesystem>

namespace pindra::tests {
namespace {

class DialogTapsTest;

// A stand-in's dialog that a tap of the player's brings up, under a finger that may tap again, and its answer.
struct Asking {
    const char* name;
    std::function<void(DialogTapsTest&)> setUp; // Until the button that asks can be tapped.
    const char* asks;
    const char* layer;
    const char* answer;
};

// The dialog fades in for 0.15 s; a tap goes down in the frame after it is pushed.
constexpr int FramesToComeIn = 9;

class DialogTapsTest : public FlowTest {
protected:
    ~DialogTapsTest() override { Quit(); } // Before its data folders go.

    void StartLevel() {
        StartOnMainScreen(4, {{"Coins", 1000},
                              {"LastSeenFeatureUnlockOnLevelNumber", 999},
                              {"LastSeenBoosterUnlockOnLevelNumber", 999}});
        App().StartCurrentLevel(false);
        Play("until GameScreen; wait 0.5");
    }

    // A new installation whose player has not yet been asked for consent.
    void StartUnconsented() {
        Quit();
        options.run.dataFolder = _folder.Path() / std::to_string(++_installations);
        std::filesystem::create_directories(options.run.dataFolder);
        WriteDataFile("services.json", R"({"consent": "required"})");
        options.run.initialPreferences = {{"LevelNumber", 4}};
    }

    static std::vector<Asking> Askings() {
        return {
            {"purchase", [](DialogTapsTest& test) { test.StartOnMainScreen(4), test.Play("press TabStore"); },
             "Purchase:small_coins_pack", "StoreDialog", "StoreConfirm"},
            {"rewarded ad", [](DialogTapsTest& test) { test.StartLevel(), test.Play("press BoosterExtraHole"); },
             "AcquirePerAds", "FullScreenAd", "AdSkip"},
            {"consent", [](DialogTapsTest& test) { test.StartUnconsented(); }, "Accept", "ConsentForm",
             "ConsentAccept"},
            {"consent refused", [](DialogTapsTest& test) { test.StartUnconsented(); }, "Accept", "ConsentForm",
             "ConsentRefuse"},
        };
    }

    static bool IsShown(const Asking& asking) {
        const SceneObject* const layer = Scenes::Persistent().FindChild(asking.layer);
        return layer && !layer->IsDestroyPending();
    }

    // Taps the button that asks, and gives the frames until the dialog shows and where its answer is once it is in.
    std::pair<int, Vec2> Measure(const Asking& asking) {
        Ask(asking);
        int frames = 0;
        while (!IsShown(asking) && frames < 300) {
            Driver().RunFrames();
            ++frames;
        }
        Play(fmt::format("until {}", asking.answer));
        return {frames, Inspection::PointOnButton(asking.answer).value()};
    }

    void Ask(const Asking& asking) {
        asking.setUp(*this);
        Play("wait 0.5");
        Inspection::ScrollToButton(asking.asks);
        Play(fmt::format("until {}", asking.asks));
        Driver().Tap(Inspection::PointOnButton(asking.asks).value());
    }

private:
    TemporaryFolder _folder;
    int _installations = 0;
};

// A second tap that lands on a dialog while it comes in answers nothing, and nor does a press that began before it
// showed; the answer is there to be given once it is in, at once.
TEST_F(DialogTapsTest, AStandInsDialogTakesNoTapUntilItIsIn) {
    const struct {
        int downAt; // Frames after the dialog first shows; before it, when negative.
        int heldFor;
        bool isAnswering;
    } taps[] = {
        {-3, 1, false},
        {-2, FramesToComeIn + 4, false},
        {0, 1, false},
        {2, 1, false},
        {5, 1, false},
        {FramesToComeIn - 2, 1, false},
        {3, FramesToComeIn + 2, false},
        {FramesToComeIn + 1, 1, true},
        {FramesToComeIn + 1, 12, true},
    };
    for (const Asking& asking : Askings()) {
        const auto [showsAfter, point] = Measure(asking);
        ASSERT_GT(showsAfter, 0) << asking.name << ": the dialog must come after the tap";
        for (const auto& [downAt, heldFor, isAnswering] : taps) {
            SCOPED_TRACE(fmt::format("{}: down {} frames after it showed, held for {}", asking.name, downAt, heldFor));
            Ask(asking);
            const bool isPurchase = asking.answer == std::string_view("StoreConfirm");
            const int coins = isPurchase ? Coins() : 0;
            Driver().RunFrames(std::max(0, showsAfter + downAt));
            Input::PushPointerDown(point);
            Driver().RunFrames(heldFor);
            Input::PushPointerUp(point);
            Play("wait 0.5");
            EXPECT_EQ(!IsShown(asking), isAnswering);
            if (isAnswering)
                continue;

            if (isPurchase)
                EXPECT_EQ(Coins(), coins) << "a purchase was made unseen";
            Driver().Tap(point);
            EXPECT_TRUE(Driver().RunUntil([&] { return !IsShown(asking); }, 0.1s)) << "the answer waits";
            if (isPurchase)
                EXPECT_TRUE(Driver().RunUntil([&] { return Coins() > coins; }, 1s));
        }
    }
}

} // namespace
} // namespace pindra::tests
