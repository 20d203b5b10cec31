#include "services/mediation/PlaceholderAds.h"

#include "engine/core/Time.h"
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

// A tap meant to close, made a moment before Close appears, finds nothing where Close is to be: the video runs on and
// pays. Skip, which stands elsewhere, still skips.
TEST_F(PlaceholderAdsTest, ATapWhereCloseIsToComeSkipsNothing) {
    int ends = 0;
    int closes = 0;
    const auto show = [&] {
        PlaceholderFullScreenAd& ad = PlaceholderFullScreenAd::Show(true);
        ad.RanToEnd.Subscribe(ad, [&ends] { ++ends; });
        ad.Closed.Subscribe(ad, [&closes] { ++closes; });
    };
    show();
    RunFor(3.1s);
    const Vec2 close = Inspection::PointOnButton("AdClose").value();
    Tap(close);
    ASSERT_EQ(std::tie(ends, closes), std::tuple(1, 1));

    show();
    const Seconds shownAt = Time::RealNow();
    for (const Seconds at : {0.5s, 1.5s, 2.5s, 2.9s}) {
        RunFor(shownAt + at - Time::RealNow());
        Tap(close);
    }
    EXPECT_EQ(closes, 1) << "a tap before the end skipped the video";
    RunFor(0.3s);
    EXPECT_EQ(ends, 2);
    Tap(close);
    EXPECT_EQ(closes, 2);

    show();
    RunFor(1s);
    TapButton("AdSkip");
    RunFor(3s);
    EXPECT_EQ(std::tie(ends, closes), std::tuple(2, 3));
}

} // namespace
} // namespace pindra::tests
