#include "engine/host/HeadlessHost.h"
#include "game_support/GameTest.h"

namespace pindra::tests {

class DrawingTest : public GameTest {
protected:
    // Each frame, drawn as the game draws it, against the same drawn whole. Blending into a picture rounds a channel
    // now and then by a step or two the other way, and a pixel here and there at the edge of a face one pixel thin, as
    // on the crane, falls on the other side of it. Such pixels come alone or in short runs along that edge; a strip
    // left stale or a shape gone missing changes a run of them, across or down.
    void ExpectFramesAsIfDrawnWhole(int count, std::string_view when) {
        engine::HeadlessHost& host = Driver().Host();
        for (int frame = 0; frame < count; ++frame) {
            host.RunFrame();
            const Snapshot shot = host.Shoot();
            const Snapshot whole = host.ShootAgainWhole();
            const auto differs = [&](int x, int y) {
                const std::size_t pixel = (static_cast<std::size_t>(y) * shot.width + x) * 4;
                for (std::size_t channel = pixel; channel < pixel + 3; ++channel) {
                    if (std::abs(shot.pixels[channel] - whole.pixels[channel]) > 2)
                        return true;
                }
                return false;
            };
            int differing = 0;
            int longestRun = 0;
            std::vector<int> downRuns(shot.width, 0);
            for (int y = 0; y < shot.height; ++y) {
                for (int x = 0, acrossRun = 0; x < shot.width; ++x) {
                    const bool isDifferent = differs(x, y);
                    differing += isDifferent;
                    acrossRun = isDifferent ? acrossRun + 1 : 0;
                    downRuns[x] = isDifferent ? downRuns[x] + 1 : 0;
                    longestRun = std::max({longestRun, acrossRun, downRuns[x]});
                }
            }
            ASSERT_TRUE(differing <= 100 && longestRun <= MostAlike)
                << when << ", frame " << frame << ": " << differing << " pixels differ, " << longestRun
                << " of them in a row; " << State()["screen"] << " " << State()["popups"];
        }
    }

    // The island's crane gives runs of up to 5; the smallest box that a picture draws anew is wider than this.
    static constexpr int MostAlike = 8;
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
