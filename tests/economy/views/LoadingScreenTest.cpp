#include "economy/views/ViewTest.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"

namespace pindra::tests {
namespace {

// How opaque the caption is in the first frame that shows the loading screen.
float CaptionOpacity(std::string_view caption) {
    for (const ShownGraphic& shown : Canvas::ShownGraphics()) {
        const auto* const label = dynamic_cast<const Label*>(shown.graphic);
        if (label && label->Text() == caption)
            return shown.state.alpha * label->Alpha();
    }
    return 0;
}

} // namespace

// A level is often ready within a few frames, before a fade would have got far.
TEST_F(ViewTest, TheLoadingCaptionIsFullyThereFromTheFirstFrame) {
    StartAt(5, {{"SaveDataAds", R"({"IsNoAdsActivated": {"Value": true}, "Version": "1.0"})"}});
    TapOn("Play");
    Play("until LoadingScreen");
    EXPECT_EQ(CaptionOpacity("Loading the level..."), 1);

    Play("until Restart; wait 1; press Restart; until LoseLivePopup; until Restart");
    TapOn("Restart");
    Play("until LoadingScreen");
    EXPECT_EQ(CaptionOpacity("Once more!"), 1);
}

} // namespace pindra::tests
