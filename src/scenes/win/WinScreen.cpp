/*
 * Builds the win screen: trophy, feature progress, roulette and the regular reward button go into
 * one column, and confetti, coin counter and reward flight are laid over it. The helpers add their
 * sections in the order in which Build calls them, and those with parts for the view return the
 * nodes. Build ends by handing these to UIWinScreen, so the sections have to be finished by then.
 * DeclareWinScreen ties Build to the screen's name and backdrop.
 */
#include "scenes/win/WinScreen.h"

#include "economy/app/PanelNames.h"
#include "economy/config/EconomicsConfig.h"
#include "economy/win/UIWinScreen.h"
#include "scenes/ads/AdButton.h"
#include "scenes/common/Celebration.h"
#include "scenes/common/Counters.h"
#include "scenes/common/RewardFlight.h"
#include "scenes/theme/Theme.h"
#include "scenes/win/RouletteDial.h"

namespace pindra::scenes {

using namespace economy;

namespace {

const Vec2 MultiplyButtonSize{700, 180};
const Vec2 RegularButtonSize{560, 140};

// The layers go from back to front: rays, stars, trophy, sparkles, ribbon. Rays, trophy and
// sparkles share `middle`, 66 above the centre.
void AddTrophy(SceneObject& column) {
    const auto stage = AddGroup(column, "Trophy", {Sizes::CardWidth, 540});
    const Vec2 middle(0, 66);
    AddRays(stage, 1150, Palette::Gold.WithAlpha(0.6f)).On(Anchor::Centre, middle);

    struct Star {
        Vec2 offset;
        float size;
        Seconds delay;
    };
    for (const float side : {-1.0f, 1.0f}) {
        // Two stars a side, mirrored by `side`: the first lands at (-310, 30) on the left, tilted
        // 16 degrees to the left, and at (310, 30) on the right with the opposite tilt. The inner
        // pair has the shorter delay.
        for (const auto& [offset, size, delay] : {Star{{310, 30}, 170, 0.3s}, {{385, 180}, 110, 0.45s}}) {
            const auto star = AddIcon(stage, "win/star", size).On(Anchor::Centre, offset * Vec2(side, 1));
            star.With<PopIn>(0.0f, delay).Object().SetLocalRotation(RotationZ(-side * 16));
        }
    }
    AddIcon(AddGroup(stage, "Entrance").With<PopIn>(0.0f, 0.1s), "win/trophy", 420).On(Anchor::Centre, middle);
    AddSparkles(stage, 520).On(Anchor::Centre, middle);
    AddRibbon(stage, "win.title", Tones::Red).root.On(Anchor::Bottom, {0, 66}).With<PopIn>();
}

Node<UIWidgetProgressFeatureFill> AddFeatureProgress(SceneObject& column) {
    const auto content = AddGroup(column, "NextFeature", {Sizes::CardContentWidth, 150}).With<PopIn>(0.0f, 0.2s);
    const Vec2 barSize(660, 64);
    const auto bar = AddProgressBar(content, barSize).At(Anchor::BottomLeft, {0, 12});
    AddText(bar, "win.next_feature", TextStyles::Tag).On(Anchor::Top, {0, 36});
    const auto percent = AddLabel(bar, TextStyles::Tag);

    // The medal takes 610 to 760 across, so it covers the last 50 units of the bar. Lowered by 30,
    // its middle is at a height of 45, nearly level with the bar's at 44.
    const auto medal = AddGroup(content, "Medal", Vec2(150)).At(Anchor::Right, {0, -30});
    AddOutlinedBox(medal, Palette::Cream, Palette::Gold, 75);
    const auto icon = AddIcon(medal, {}, 112);

    return content.Object().AddComponent<UIWidgetProgressFeatureFill>(UIWidgetProgressFeatureFill::Parts{
        .content = content, .slider = bar, .textFillPercent = percent, .icon = icon});
}

struct Amount {
    Node<Image> coin;
    Node<Label> text;
};

// Of a fixed width, so that the button's face holds still while the number changes.
Amount AddAmount(SceneObject& row, float buttonHeight) {
    // For the button of 180 the text size is 75.6, the coin about 98 wide and the label 106; a
    // longer number shrinks instead of widening the row.
    const float size = buttonHeight * 0.42f;
    const auto coin = AddIcon(row, "ui/coin", size * 1.3f);
    return {coin, AddLabel(row, TextStyles::Outlined(size)).Size({size * 1.4f, buttonHeight / 2})};
}

struct Roulette {
    Node<> room;
    Node<UIWidgetRouletteWrapper> wrapper;
    Node<Image> freeCoin;
    Node<Image> perAdsCoin;
};

Roulette AddRoulette(SceneObject& column) {
    // This is 106, so the room is 680 high and the hub stands 70 above its bottom; the dial's 610
    // then end exactly at the room's top. The buttons fill the lowest 180 and cover the hub.
    const float hubHeight = MultiplyButtonSize.y / 2 + Sizes::SmallGap;
    const auto room = AddGroup(column, "RouletteRoom", {Sizes::CardWidth, RouletteDialHeight + hubHeight - Sizes::Gap});
    // The root starts hidden inside a room that stays active, so the column keeps the place free
    // until the roulette shows.
    const auto root = AddGroup(room, "Roulette").Hidden().With<PopIn>(0.0f, 0.1s);
    const auto dial = AddRouletteDial(root, EconomicsConfig::Current().WinConfig.RouletteSectorMultipliers);
    dial.On(Anchor::Bottom, {0, hubHeight - Sizes::Gap});

    const TextButton free = AddTextButton(root, "RewardFree", "win.multiply_free", {.size = MultiplyButtonSize});
    const auto perAds = AddAdButton(root, "RewardPerAds", "win.multiply", MultiplyButtonSize);
    // Both buttons lie on the same spot and start hidden, so only one should be shown at a time.
    // The copies in this list still point at the same objects.
    for (const ButtonNode& button : {free.button, perAds.button})
        button.On(Anchor::Bottom, {0, MultiplyButtonSize.y / 2}).Hidden().With<PressArea>();
    const Amount freeAmount = AddAmount(free.row, MultiplyButtonSize.y);
    const Amount perAdsAmount = AddAmount(perAds.row, MultiplyButtonSize.y);

    // The parts are evaluated in the order written, so the blocker is made after both buttons and
    // lies over them once it is shown.
    auto& wrapper = root.Object().AddComponent<UIWidgetRouletteWrapper>(
        UIWidgetRouletteWrapper::Parts{.widgetRoulette = dial,
                                       .buttonRewardFree = free.button,
                                       .buttonRewardPerAds = perAds.button,
                                       .buttonsBlocker = AddBlocker(root).Hidden(),
                                       .adsAvailabilityMultiply = perAds.availability,
                                       .textRewardList = {freeAmount.text, perAdsAmount.text}});
    return {room, wrapper, freeAmount.coin, perAdsAmount.coin};
}

void Build(const ScreenFrame& screen) {
    const auto area = AddGroup(screen.safe, "Area").Fill({.top = TopBarHeight, .bottom = Sizes::Margin});
    const auto column = AddColumn(area).With<ShrinkToFit>();
    AddTrophy(column);
    const auto feature = AddFeatureProgress(column);
    const Roulette roulette = AddRoulette(column);

    const auto regularRoom = AddGroup(column, "RegularRoom", RegularButtonSize).With<PopIn>(0.0f, 0.2s);
    const TextButton regular =
        AddTextButton(regularRoom, "RegularReward", "win.collect", {.tone = Tones::Blue, .size = RegularButtonSize});
    const Amount regularAmount = AddAmount(regular.row, RegularButtonSize.y);

    // Once it is chosen it takes no more taps, but should not turn grey under the coins.
    GlossyLook& look = regular.button.Object().RequireComponent<GlossyLook>();
    look.SetTone(Tones::Blue);
    look.SetEnabled(false);

    AddConfetti(screen.safe);
    const Counter coins = AddTopBar(screen.safe, {.hasLives = false}).coins;
    const auto flight = AddRewardFlight(screen.safe, "ui/coin", coins.icon);
    // Goes on before the view is made, because `coinsFlight` is taken from this same object and a
    // node looks up a component at the moment of conversion.
    coins.root.With<UIFlyInstancerWrapperCoins>(flight, coins.root);

    screen.WithView<UIWinScreen>({.widgetFeature = feature,
                                  .buttonRegularReward = regular.button,
                                  .textRegularReward = regularAmount.text,
                                  .regularButtonCoinIcon = regularAmount.coin,
                                  .widgetRouletteWrapper = roulette.wrapper,
                                  .rouletteRoom = roulette.room,
                                  .coinsFlight = coins.root,
                                  .flyInstancer = flight,
                                  .perAdsButtonCoinIcon = roulette.perAdsCoin,
                                  .freeButtonCoinIcon = roulette.freeCoin});
}

} // namespace

ScreenTemplate DeclareWinScreen() {
    return DeclareScreen(ScreenName::WinScreen, Backdrops::Party, Build, /*isShownUnasked*/ true);
}

} // namespace pindra::scenes
