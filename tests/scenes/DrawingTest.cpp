#include "engine/host/HeadlessHost.h"
#include "game_support/GameTest.h"
#include "support/DrawnWhole.h"

namespace pindra::tests {

class DrawingTest : public GameTest {
protected:
    // Each frame, drawn as the game draws it, against the same drawn whole.
    void ExpectFramesAsIfDrawnWhole(int count, std::string_view when) {
        engine::HeadlessHost& host = Driver().Host();
        for (int frame = 0; frame < count; ++frame) {
            host.RunFrame();
            const Snapshot shot = host.Shoot();
            ASSERT_TRUE(LooksAsIfDrawnWhole(shot, host.ShootAgainWhole()))
                << when << ", frame " << frame << "; " << State()["screen"] << " " << State()["popups"];
        }
    }
};

// On the screens and popups that a random player reaches, and while they come and go, a frame drawn over the
// renderer's pictures of its backdrops looks as if drawn whole.
TEST_F(DrawingTest, AFrameDrawnOverPicturesLooksAsIfDrawnWholeWhereverAPlayerGoes) {
    options.run.initialPreferences = {{"VosselGDPR", 1}, {"LevelNumber", 12}};
    Play("until MainScreen");
    for (int action = 0; action < 80; ++action) {
        Play("monkey 1");
        ASSERT_NO_FATAL_FAILURE(ExpectFramesAsIfDrawnWhole(2, fmt::format("action {}", action)));
    }
}

// The island, seen in perspective, is a picture too, and what turns or is built on it is drawn anew where it lies.
TEST_F(DrawingTest, AnIslandDrawnOverItsPictureLooksAsIfDrawnWholeAsItIsBuilt) {
    options.run.initialPreferences = {
        {"VosselGDPR", 1}, {"LevelNumber", 136}, {"SaveDataMetaLocations", R"({"MetaCurrency": {"Value": 400}})"}};
    Play("until TabMeta; press TabMeta; wait 1");
    ASSERT_NO_FATAL_FAILURE(ExpectFramesAsIfDrawnWhole(10, "not yet built"));
    Play("hold SpendCurrency 1");
    ASSERT_NO_FATAL_FAILURE(ExpectFramesAsIfDrawnWhole(20, "partly built"));
    Play("press LocationNext");
    ASSERT_NO_FATAL_FAILURE(ExpectFramesAsIfDrawnWhole(20, "moving to the next"));
    Play("press LocationPrevious; hold SpendCurrency 20");
    ASSERT_NO_FATAL_FAILURE(ExpectFramesAsIfDrawnWhole(20, "built"));
}

} // namespace pindra::tests
