/*
 * Sends the game text commands and checks the answers, the state they lead to and the picture in
 * the window. Options are set before the run that is to use them starts. Commands count pixels
 * from the window's top left, while the engine's pointer counts from the bottom left of the game's
 * column.
 */
#include "engine/core/Screen.h"
#include "engine/core/WallClock.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game_support/GameTest.h"

namespace pindra::tests {

using PlaytestTest = GameTest;

TEST_F(PlaytestTest, BadCommandsAreRefused) {
    for (const char* line : {"jump", "wait", "wait 1 2", "wait soon", "wait -1", "wait nan", "clock 1e300",
                             "focus maybe", "bench 0", "monkey 1.5", "press Nothing", "shot /no/such/folder/a.png"}) {
        // Execute hands back the answer itself, so a refusal can be checked for both its flag and
        // its reason.
        const Json answer = Driver().Execute(line);
        EXPECT_EQ(answer["ok"], false) << line;
        EXPECT_FALSE(answer.value("error", "").empty()) << line;
    }
}

// A tester's record of a long life in the game answers as quickly as a new player's, give or take its length.
TEST_F(PlaytestTest, PreferencesTakeTimeInProportionToTheirNumber) {
    constexpr int Count = 50'000;
    std::string file = R"({"VosselGDPR": 1)";
    for (int i = 0; i < Count; ++i)
        file += fmt::format(R"(, "Key{}": {})", i, i);
    WriteDataFile("many.json", file + "}");

    const auto start = std::chrono::steady_clock::now();
    options.run.initialPreferences = Preferences::ReadFile(options.run.dataFolder / "many.json");
    const Json prefs = State()["prefs"];
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s) << "a few hundred milliseconds here; hours if quadratic";
    EXPECT_EQ(prefs["Key49999"], 49999);
    // The consent key comes on top of the 50,000 numbered ones.
    EXPECT_GT(prefs.size(), Count);
}

TEST_F(PlaytestTest, AWidePictureHoldsAPortraitColumnAndTapsCountFromItsTopLeft) {
    options.size = {1000, 960};
    // A column 540 wide in a window of 1000 leaves (1000 - 540) / 2 = 230 on either side, so this
    // is its top left pixel. The pointer takes the pixel's middle with y upwards: 960 - 0.5 =
    // 959.5.
    Play("tap 230 0");
    EXPECT_EQ(Screen::Size(), Vec2(540, 960));
    EXPECT_EQ(Input::PointerPosition(), Vec2(0.5f, 959.5f));

    SceneObject& canvas = Scenes::Persistent().CreateChild("Canvas");
    canvas.AddComponent<Canvas>(CanvasOptions{.sortingOrder = 30000});
    SceneObject& probe =
        RectTransform::CreateChild(canvas, "Probe", Placement::At(Anchor::TopLeft, {200, 200})).Object();
    probe.AddComponent<Image>(Sprite(), Color::Hex(0xff0000)).SetRaycastTarget(true);
    int clicks = 0;
    probe.AddComponent<Button>().Clicked.Subscribe(probe, [&] { ++clicks; });

    const Json at = Play("until Probe; press Probe")["at"];
    // The press counted one click and the tap at the place it answered counts the second. The tap
    // at x = 200 falls left of the column, which begins at 230, and adds none.
    Play(fmt::format("tap {} {}; tap 200 50", at[0].get<int>(), at[1].get<int>()));
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(Driver().Host().Shoot().At(at[0], at[1]), Color::Hex(0xff0000));
}

TEST_F(PlaytestTest, TheSameSeedAndCommandsGiveTheSameGame) {
    const auto play = [this] {
        // A fresh folder for each run keeps the first run's saves out of the second. Quit comes
        // before the folder goes out of scope, so the run ends while its files still exist.
        const TemporaryFolder folder;
        options.run.dataFolder = folder.Path();
        options.run.startTime = DateTime::FromLocal({2027, 3, 1, 12});
        const std::string outcome = Play("monkey 100; state").dump() + WallClock::Now().ToIsoString();
        Quit();
        return outcome;
    };
    const std::string first = play();
    EXPECT_EQ(play(), first);
}

} // namespace pindra::tests
