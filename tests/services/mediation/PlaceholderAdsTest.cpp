#include "services/mediation/PlaceholderAds.h"

#include "support/CanvasTest.h"

namespace pindra::tests {
namespace {

using namespace services;
using PlaceholderAdsTest = CanvasTest;

// The picture of an ad is no button, but it too counts only a press that began once its layer had come in: a tap that
// came with the ad, or was held from then, is not a click on it.
TEST_F(PlaceholderAdsTest, AnAdsPictureCountsOnlyAPressThatBeganOnceItHadComeIn) {
    int clicks = 0;
    PlaceholderFullScreenAd& ad = PlaceholderFullScreenAd::Show(false);
    ad.Clicked.Subscribe(ad, [&clicks] { ++clicks; });

    Tap(middle);
    Press(middle);
    RunFor(0.3s);
    Release();
    EXPECT_EQ(clicks, 0);
    Tap(middle);
    EXPECT_EQ(std::exchange(clicks, 0), 1);

    RunFor(3s);
    Tap(Inspection::PointOnButton("AdClose").value());
    const Vec2 onBanner{270, 20};
    ShowPlaceholderBanner(BannerPosition::BottomCenter, Color::White(), [&clicks] { ++clicks; });
    Tap(onBanner);
    RunFor(0.3s);
    EXPECT_EQ(clicks, 0);
    Tap(onBanner);
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace pindra::tests
