/*
 * Builds the scene objects for the win streak's screen, main-screen button, warning and two
 * popups. Each builder adds its objects, gathers handles to those its view must control in that
 * view's Parts, and attaches the view once the handles exist. For the screen, one Parts value
 * passes through the head, the track and the foot in turn. Nothing here decides which state is
 * shown: alternatives are built side by side and left to the view.
 */
#include "scenes/win_streak/WinStreakViews.h"

#include "economy/app/PanelNames.h"
#include "monetisation/win_streak/UILoseWinStreakProgressPopup.h"
#include "monetisation/win_streak/UIWinStreakRewardPopup.h"
#include "monetisation/win_streak/UIWinStreakScreen.h"
#include "monetisation/win_streak/WinStreakWidgets.h"
#include "scenes/common/Celebration.h"
#include "scenes/common/Counters.h"
#include "scenes/common/EventButton.h"
#include "scenes/common/RewardFlight.h"
#include "scenes/store/Prizes.h"
#include "scenes/theme/Theme.h"
#include "scenes/win_streak/WinStreakTrack.h"

namespace pindra::scenes {

using namespace economy;
using namespace monetisation;

namespace {

using ScreenParts = UIWinStreakScreen::Parts;

// Each height is used twice, for its own band and as the inset that keeps the track clear of that
// band, so changing one moves both together.
constexpr float HeadHeight = 590;
constexpr float FootHeight = 290;

// A coin and every kind of booster side by side, within the card.
constexpr float PrizeSize = (Sizes::CardContentWidth - BoosterSlotCount * Sizes::SmallGap) / (BoosterSlotCount + 1);

// The track climbs through them.
void AddClouds(SceneObject& parent) {
    // The sway's time grows with the cloud's y: 0.2 gives 4.8 seconds and 0.6 gives 6.4. No two
    // clouds share a y, so they drift out of step.
    for (const Vec2& place : {Vec2(0.06f, 0.2f), Vec2(0.86f, 0.3f), Vec2(0.94f, 0.5f), Vec2(0.08f, 0.6f)}) {
        AddPicture(parent, "main_screen/cloud", Color::White().WithAlpha(0.4f))
            .On(place)
            .With<Sway>(Vec2(Sizes::Gap, 0), Seconds(4 + 4 * place.y));
    }
}

// The title, the trophy, and beside that the rule, the state and the time left.
void AddHead(SceneObject& parent, ScreenParts& parts) {
    // The band is exactly as tall as the track's top inset, so whatever is placed here must fit
    // inside it or it will run over the rail.
    const auto head = AddGroup(parent, "Head").Place(Placement::TopBand(HeadHeight));
    AddShowcase(head, "streak/trophy", 280).root.On(Anchor::BottomLeft, {220, 190}).With<PopIn>();

    const auto title = AddRibbon(head, "streak.title", Tones::Orange).root;
    title.Width(Sizes::Button.x).At(Anchor::Top, {0, -Sizes::Margin});
    parts.buttonOpenMainScreen =
        AddRoundButton(head, "OpenMainScreen", "ui/home")
            .At(Anchor::TopRight, Vec2(-Sizes::SmallGap * 1.5f, -Sizes::Margin - Sizes::SmallGap));

    // It uses the same 190 above the band's lower edge as the trophy, so move the two together to
    // keep them level.
    const auto facts = AddColumn(head, Sizes::Gap).On(Anchor::BottomRight, {-350, 190});
    AddText(facts, "streak.rule", TextStyles::Wrapped(TextStyles::Outlined(48))).Width(Sizes::Button.x);

    const auto status = AddRow(facts, Sizes::Gap);
    // The underlay and the label share this group, so the state's text stays on its plate wherever
    // the row puts it.
    const auto state = AddGroup(status, "State", {240, 76});
    const auto underlay = AddOutlinedBox(state, {}, Color::White(), 38);
    underlay->SetGradient(Color::Hex(0xD8D8D8), Color::Hex(0x989898)); // Takes the glare off the view's colours.
    parts.activationUnderlay = underlay;
    // The label is created without text; the view writes the state through this handle.
    parts.textActivationState = AddLabel(state, TextStyles::Outlined(42));
    AddCountdown<UIWidgetWinStreakExpireTimer>(status);
}

// Builds all the foot's states at once, one over another. The pause text is a sibling of Active,
// not a child, so switching Active off hides both the invitation and the joined state while the
// pause text can still show.
void AddFoot(SceneObject& parent, ScreenParts& parts) {
    const auto foot = AddGroup(parent, "Foot").Place(Placement::BottomBand(FootHeight));
    const auto active = AddGroup(foot, "Active");
    parts.contentActiveState = active;
    parts.contentPause = AddText(foot, "streak.paused", TextStyles::Message);

    // The pulse is on the group that the view is given, so the button and its motion come and go
    // together.
    const auto notJoined = AddGroup(active, "NotJoined").With<Pulse>(1.04f);
    parts.contentNotJoined = notJoined;
    parts.buttonJoin = AddButton(notJoined, "Join", "streak.join", {.size = Sizes::LargeButton});

    // The check mark, the text and the leave button all hang under this column, so the view
    // switches the joined state with one handle.
    const auto joined = AddColumn(active, Sizes::SmallGap * 1.5f).With<PopIn>(0.6f);
    const auto cheer = AddRow(joined);
    AddIcon(cheer, "ui/check", Sizes::SmallIcon);
    AddText(cheer, "streak.joined", TextStyles::Value);
    parts.contentIsJoined = joined;
    parts.tempButtonUnJoin = AddButton(joined, "UnJoin", "streak.unjoin", {.tone = Tones::Purple, .size = {340, 96}});
}

} // namespace

ScreenTemplate DeclareWinStreakScreen() {
    return DeclareScreen(
        ScreenName::WinStreakScreen, Backdrops::Sky,
        [](const ScreenFrame& screen) {
            ScreenParts parts;
            // The clouds go on the whole screen, while the head, track and foot stay inside the
            // safe area.
            AddClouds(screen.whole);
            AddHead(screen.safe, parts);
            // The insets run left, top, right, bottom, so the rail gets the height that the head
            // and foot leave: the safe area's height less 590 and 290.
            parts.winStreakProgression =
                AddWinStreakTrack(screen.safe).Fill({Sizes::Margin, HeadHeight, Sizes::Margin, FootHeight});
            AddFoot(screen.safe, parts);
            // This must follow the builders above, since they fill the parts that the view
            // receives.
            screen.WithView<UIWinStreakScreen>(parts);
        },
        /*isShownUnasked*/ true);
}

// The view sits on the outer root but gets the inner one as contentButton, so it can hide the
// whole button without switching off the object that it runs on.
Node<> AddWinStreakButton(SceneObject& parent) {
    const auto root = AddGroup(parent, "WinStreakButton", EventButtonSize);
    const EventButton streak = AddEventButton(root, "OpenWinStreak", "streak/flame", Tones::Blue);
    // One label fills two parts: contentScore to show or hide, and textCurrentScore to write to.
    const auto score = AddLabel(streak.button, TextStyles::Outlined(62, Tones::Red.dark)).On(Anchor::Centre, {0, -8});
    const Badge rewards = AddBadge(streak.button);
    // A child of the inner root, so the countdown disappears with the button.
    AddCountdown<UIWidgetWinStreakExpireTimer>(streak.root, {EventButtonSize.x, 48})
        .On(Anchor::Bottom, {0, -Sizes::Gap});

    return root.With<UIWidgetWinStreakButton>(UIWidgetWinStreakButton::Parts{
        .contentButton = streak.root,
        .buttonOpenWinStreak = streak.button,
        .contentScore = score,
        .textCurrentScore = score,
        .textProgressBetweenMilestones = streak.caption,
        .contentRewardsCount = rewards.root,
        .textRewardsCount = rewards.text,
    });
}

// It needs nothing but a column, so any card can carry the same warning; the popup below puts it
// above its own buttons.
void AddWinStreakWarning(SceneObject& column) {
    AddIcon(column, "streak/flame-out", Sizes::HeroIcon).With<PopIn>();
    AddText(column, "streak.warning.text", TextStyles::Body);
}

UIPopup& AddLoseWinStreakProgressPopup(SceneObject& popups) {
    const PopupFrame popup = AddPopup(popups, {.id = PopupName::LoseWinStreakProgressPopup,
                                               .title = "streak.warning.title",
                                               .tone = Tones::Orange,
                                               .closing = Closing::ByView});
    // Added before the buttons, which are created inside the braces below. Braced values are
    // evaluated in order, so Leave is added before Restart; swapping them would swap the buttons.
    AddWinStreakWarning(popup.body);
    return popup.WithView<UILoseWinStreakProgressPopup>({
        .buttonClose = popup.close,
        .buttonLeave = AddButton(popup.body, "Leave", "streak.warning.leave", {.tone = Tones::Red}),
        .buttonRestart = AddButton(popup.body, "Restart", "streak.warning.restart", {.tone = Tones::Red}),
    });
}

// The milestone's medal, and under it everything that it pays; the coins fly from their tile to the counter.
UIPopup& AddWinStreakRewardPopup(SceneObject& popups) {
    // Unlike the warning popup, this one hands its view no close button, just Collect.
    const PopupFrame popup = AddPopup(popups, {.id = PopupName::WinStreakRewardPopup,
                                               .title = "streak.reward.title",
                                               .tone = Tones::Orange,
                                               .closing = Closing::Never});
    const Showcase medal = AddShowcase(popup.body, "streak/medal", 260);
    // The medal pops in after 0.15 seconds and the prizes after 0.3, so the reward is revealed in
    // steps. The score is a child of the icon and moves with it.
    medal.icon.With<PopIn>(0.0f, 0.15s);
    AddSparkles(medal.root, 420);
    const auto score = AddLabel(medal.icon, TextStyles::Title).On(Anchor::Centre, {0, Sizes::Rim});
    const auto wins = AddLabel(popup.body, TextStyles::Body);

    // One coin tile and the booster tiles fill the card's width exactly: with three booster slots,
    // the width less three gaps would be split four ways.
    const auto prizes = AddRow(popup.body, Sizes::SmallGap).With<PopIn>(0.0f, 0.3s);
    const Ref<UIStorePrize> coins = AddPrize(prizes, PrizeSize);
    const Counter counter = AddTopBar(popup, {.hasLives = false}).coins;
    // The flight needs both its ends, so the coin tile and the top bar's counter have to be built
    // first.
    const auto flight = AddRewardFlight(coins->Object(), "ui/coin", counter.icon);

    // The values are evaluated in order: the boosters join the row after the coin tile, and
    // Collect is added to the body last, below the prizes.
    return popup.WithView<UIWinStreakRewardPopup>({
        .textScore = score,
        .textWins = wins,
        .rewardCoins = coins,
        .rewardBoosters = AddPrizes(prizes, BoosterSlotCount, PrizeSize),
        .flyInstancerCoins = popup.panel.Object().AddComponent<UIFlyInstancerWrapperCoins>(flight, counter.root),
        .buttonCollect = AddButton(popup.body, "Collect", "win.collect"),
    });
}

} // namespace pindra::scenes
