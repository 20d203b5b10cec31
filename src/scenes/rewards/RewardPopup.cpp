/*
 * Builds the popup that shows a single reward and hands its parts to `UIAcquireSingleRewardPopup`.
 * The coin, the heart and the booster are icons of one size in one group, with one count between
 * them, and the view receives all three. Coins and lives each have a further group with a top bar
 * of its own, whose counter is the target of the flight.
 */
#include "scenes/rewards/RewardPopup.h"

#include "economy/app/PanelNames.h"
#include "economy/rewards/UIAcquireSingleRewardPopup.h"
#include "scenes/common/Celebration.h"
#include "scenes/common/Counters.h"
#include "scenes/common/RewardFlight.h"
#include "scenes/theme/Theme.h"

namespace pindra::scenes {

using namespace economy;

namespace {

constexpr float IconSize = 340;

// The flight starts from the middle of the screen, where the reward is.
template <class Wrapper>
Ref<UIFlyInstancerWrapper> AddFlightTo(SceneObject& group, const Counter& counter, std::string_view icon) {
    // The wrapper is added to the group that holds the matching top bar. It is returned as the
    // base type, so coins and lives fit the view's parts alike.
    return group.AddComponent<Wrapper>(AddRewardFlight(group, icon, counter.icon), counter.root);
}

} // namespace

UIPopup& AddAcquireSingleRewardPopup(SceneObject& popups) {
    const OverlayFrame popup = AddOverlay(popups, {.id = PopupName::AcquireSingleRewardPopup});

    const auto prize = AddGroup(popup.safe, "Prize").With<PopIn>();
    AddRays(prize, 920);
    const auto boosterEffect = AddStarBurst(prize);
    const auto coin = AddIcon(prize, "ui/coin", IconSize);
    const auto heart = AddIcon(prize, "ui/life-infinite", IconSize);
    // The coin and the heart have fixed pictures. No sprite is named for the booster, whose icon
    // goes to the view as `iconBooster`.
    const auto booster = AddIcon(prize, {}, IconSize);
    AddSparkles(prize, 560);
    const auto count = AddLabel(prize, TextStyles::Display).On(Anchor::Centre, {0, -270});
    AddRibbon(prize, "reward.title", Tones::Orange).root.On(Anchor::Centre, {0, 440});

    const auto coins = AddGroup(popup.safe, "Coins");
    const Counter coinsCounter = AddTopBar(coins, {.hasLives = false}).coins;
    const auto lives = AddGroup(popup.safe, "Lives");
    // A top bar's `lives` is optional. It may be dereferenced here because this bar, unlike the
    // one for coins, is made without `.hasLives = false`.
    const Counter livesCounter = *AddTopBar(lives).lives;

    return popup.WithView<UIAcquireSingleRewardPopup>(
        {.textCount = count,
         .iconCoins = coin,
         .flyInstancerCoins = AddFlightTo<UIFlyInstancerWrapperCoins>(coins, coinsCounter, "ui/coin"),
         .iconLives = heart,
         .flyInstancerLives = AddFlightTo<UIFlyInstancerWrapperLives>(lives, livesCounter, "ui/life"),
         .iconBooster = booster,
         .flyInstancerBoosterMock = boosterEffect});
}

} // namespace pindra::scenes
