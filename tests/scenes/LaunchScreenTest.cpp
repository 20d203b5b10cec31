#include "engine/host/GlWindow.h"
#include "engine/host/HeadlessHost.h"
#include "game_support/GameTest.h"
#include "scenes/loading/LoadingScreens.h"

namespace pindra::tests {

class LaunchScreenTest : public GameTest {
protected:
    // What the window shows once the launch screen is drawn into it, as the renderer reads its pixels.
    static Snapshot DrawLaunchScreen(const engine::LaunchScreen& launch, glm::ivec2 size) {
        const engine::GlWindow window(engine::GlWindow::Kind::Offscreen, "", size);
        engine::DrawLaunchScreen(launch, size);
        return engine::Renderer::ReadPixels({0, 0, size.x, size.y});
    }

    // The pixels of the rows above `bottom` whose colour differs by more than a step in a channel.
    static int DifferingPixels(const Snapshot& one, const Snapshot& other, int bottom) {
        int differing = 0;
        for (std::size_t pixel = 0; pixel < static_cast<std::size_t>(bottom) * one.width * 4; pixel += 4) {
            const auto differs = [&](std::size_t channel) {
                return std::abs(one.pixels[pixel + channel] - other.pixels[pixel + channel]) > 1;
            };
            differing += differs(0) || differs(1) || differs(2) ? 1 : 0;
        }
        return differing;
    }
};

// The window goes from the launch screen to the boot picture with nothing moving: above the caption and its bar,
// which come with the boot picture, the two are the same, whatever the window's shape and size.
TEST_F(LaunchScreenTest, ItIsTheBootPictureWithoutItsCaptionAndBar) {
    for (const glm::ivec2& size : {glm::ivec2(540, 960), glm::ivec2(540, 1200), glm::ivec2(1080, 1920)}) {
        const Snapshot launch = DrawLaunchScreen(scenes::BootLaunchScreen(), size);
        options.size = size;
        options.run.initialPreferences = {{"VosselGDPR", 1}, {"LevelNumber", 21}};
        Start();
        const Snapshot boot = Driver().Host().Shoot();
        ASSERT_EQ(boot.width, launch.width);
        // The logo lies across the middle, and the caption at a fifth of the height from the bottom.
        const int aboveCaption = size.y * 7 / 10;
        EXPECT_LE(DifferingPixels(launch, boot, aboveCaption), size.x * aboveCaption / 1000) << size.x << "x" << size.y;
        EXPECT_NE(launch.At(size.x / 2, size.y * 2 / 5), launch.At(size.x / 2, size.y / 10)) << "no logo";
    }
}

// A launch screen whose picture cannot be found still shows, as its gradient alone, and the start goes on.
TEST_F(LaunchScreenTest, WithoutItsPictureItIsTheGradient) {
    const engine::LaunchScreen launch{.top = Color::Hex(0x204080),
                                      .bottom = Color::Hex(0x80c040),
                                      .picture = "no/such/picture",
                                      .place = {0.5f, 0.5f}};
    const Snapshot shown = DrawLaunchScreen(launch, {100, 200});
    for (const auto& [y, expected] : {std::pair{0, launch.top}, {100, launch.Middle()}, {199, launch.bottom}}) {
        for (const int x : {0, 50, 99}) {
            const Color at = shown.At(x, y);
            EXPECT_NEAR(at.r, expected.r, 0.02f) << x << "," << y;
            EXPECT_NEAR(at.g, expected.g, 0.02f) << x << "," << y;
            EXPECT_NEAR(at.b, expected.b, 0.02f) << x << "," << y;
        }
    }
}

} // namespace pindra::tests
