/*
 * Builds the banner layer of a canvas: a hidden band along the bottom, two house ads inside it and
 * the service that runs them. The band doubles as the button for whichever ad is shown.
 * `MockBannerController` gets the ads and the button, and `BannerAdsService` gets the band.
 */
#include "scenes/ads/HouseBanner.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/SafeArea.h"
#include "gameplay/stage/PuzzleStage.h"
#include "monetisation/ads/BannerAdsService.h"
#include "monetisation/ads/MockBannerController.h"
#include "scenes/theme/Theme.h"

namespace pindra::scenes {

using namespace monetisation;

namespace {

// The publisher's page in each store. The domain is reserved for examples.
constexpr char IosPage[] = "https://example.com/games/ios";
constexpr char AndroidPage[] = "https://example.com/games/android";

// Background, icon, text and mark all hang under one group, which is what the controller receives,
// so an ad can be shown or hidden as a whole. Both store pages go with it, and they are the same
// for each ad.
MockBannerController::BannerInfo AddHouseAd(SceneObject& banner, const Backdrop& backdrop, std::string_view icon,
                                            std::string_view term) {
    const auto picture = AddGroup(banner, "HouseAd");
    AddGroup(picture, "Ground")
        .With<Image>()
        .Object()
        .RequireComponent<Image>()
        .SetGradient(backdrop.top, backdrop.bottom);

    const auto row = AddRow(picture, Sizes::Gap);
    AddIcon(row, icon, Sizes::Icon);
    AddText(row, term, TextStyles::Value);
    AddText(picture, "ads.mark", TextStyles::Plain(28, Color::White())).At(Anchor::TopLeft, {12, -6});
    return {.viewObject = picture, .urlIos = IosPage, .urlAndroid = AndroidPage};
}

} // namespace

void AddBannerAds(SceneObject& canvas) {
    // A canvas of its own gives the banner its own place in the sorting order, apart from the
    // canvas that it is added to.
    const auto layer = AddGroup(canvas, "Banner").With<Canvas>(CanvasOptions{.sortingOrder = SortingOrders::Bars});
    // The band starts hidden, so nothing is seen until one is shown.
    const auto banner = AddGroup(AddGroup(layer, "Safe").With<SafeArea>(), "Url").Hidden();
    banner.Place(Placement::BottomBand(gameplay::StageLayout::BannerHeight)).With<RaycastArea>().With<Button>();

    banner.With<MockBannerController>(MockBannerController::Parts{
        .buttonUrl = banner,
        .banners = {AddHouseAd(banner, Backdrops::Night, "features/star-screw", "ads.house.more_games"),
                    AddHouseAd(banner, Backdrops::Sunset, "boosters/hammer", "ads.house.next_puzzle")},
    });
    // Sits on the layer and not on the band, so that hiding the band does not switch off the
    // service that has to show it again.
    layer.With<BannerAdsService>(banner);
}

} // namespace pindra::scenes
