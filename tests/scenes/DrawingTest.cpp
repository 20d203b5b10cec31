#include "engine/host/HeadlessHost.h"
#include "game_support/GameTest.h"

namespace pindra::tests {

using DrawingTest = GameTest;

// On the screens and popups that a random player reaches, and while they come and go, a frame drawn over the
// renderer's pictures of its backdrops looks as if drawn whole. Blending into a picture rounds a channel now and then
// by a step or two the other way.
TEST_F(DrawingTest, AFrameDrawnOverPicturesLooksAsIfDrawnWholeWhereverAPlayerGoes) {
    options.run.initialPreferences = {{"VosselGDPR", 1}, {"LevelNumber", 12}};
    Play("until MainScreen");
    engine::HeadlessHost& host = Driver().Host();
    for (int action = 0; action < 80; ++action) {
        Play("monkey 1");
        for (int frame = 0; frame < 2; ++frame) {
            host.RunFrame();
            const Snapshot shot = host.Shoot();
            const Snapshot whole = host.ShootWhole();
            const auto isAlike = [](std::uint8_t a, std::uint8_t b) { return std::abs(a - b) <= 2; };
            ASSERT_EQ(std::ranges::mismatch(shot.pixels, whole.pixels, isAlike).in1, shot.pixels.end())
                << "action " << action << ", frame " << frame << ": " << State()["screen"] << " " << State()["popups"];
        }
    }
}

} // namespace pindra::tests
