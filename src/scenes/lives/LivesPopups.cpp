/*
 * Builds the two popups about lives: one offers a refill for coins or for an ad, the other warns
 * that leaving or restarting costs a life. Each lays out its card from top to bottom, then hands
 * the nodes that change or can be pressed to its view. The functions keep no state of their own,
 * and the popup they return belongs to the scene.
 */
#include "scenes/lives/LivesPopups.h"

#include "economy/app/PanelNames.h"
#include "economy/lives/UILoseLivePopup.h"
#include "economy/lives/UIOutOfLivesPopup.h"
#include "scenes/ads/AdButton.h"
#include "scenes/common/Counters.h"
#include "scenes/theme/Theme.h"

namespace pindra::scenes {

using namespace economy;

UIPopup& AddOutOfLivesPopup(SceneObject& popups) {
    const PopupFrame popup = AddPopup(popups, {.id = PopupName::OutOfLivesPopup, .title = "out_of_lives.title"});
    // The inset below shows the lives, so the top bar leaves them out.
    AddTopBar(popup, {.hasLives = false});

    const auto inset = AddInset(popup.body);
    const auto heart = AddIcon(inset, "ui/life", Sizes::HeroIcon).With<Pulse>();
    // A child of the heart, as is the infinity sign, so both lie over it and pulse along with it.
    const auto count = AddLabel(heart, TextStyles::Outlined(TextStyles::Display.size, Tones::Red.dark));
    const auto infinity = AddIcon(heart, "ui/life-infinite", Sizes::HeroIcon);
    const auto countdown = AddRow(inset);
    AddText(countdown, "out_of_lives.next", TextStyles::Plain(TextStyles::Body.size));
    const Counter timer = AddCounter(countdown, "ui/clock", {310, 84}, Palette::Ink);
    // Lies within the timer and has its style, so it can take the place of the countdown when no
    // life is missing.
    const auto full = AddText(timer.root, "lives.full", timer.value->Style());
    inset.With<UIWidgetLives>(UIWidgetLives::Parts{
        .textLives = count, .contentMax = full, .infinityIcon = infinity, .textTimer = timer.value});

    // The view writes how many lives each gives.
    const PriceButton perCoins = AddPriceButton(popup.body, "RefillPerCoins", "out_of_lives.one_life");
    const auto perAds = AddAdButton(popup.body, "RefillPerAds", "out_of_lives.one_life", Sizes::Button);

    return popup.WithView<UIOutOfLivesPopup>({.buttonRefillPerCoins = perCoins.button,
                                              .textRefillPerCoins = perCoins.price,
                                              .textLivesPerCoins = perCoins.text,
                                              .buttonRefillPerAds = perAds.button,
                                              .textLivesPerAds = perAds.label,
                                              .adsAvailability = perAds.availability});
}

UIPopup& AddLoseLivePopup(SceneObject& popups) {
    // The frame leaves closing to the view, which is why the close button is handed over below
    // with the other two.
    const PopupFrame popup =
        AddPopup(popups, {.id = PopupName::LoseLivePopup, .title = "lose_life.title", .closing = Closing::ByView});

    const auto heart = AddIcon(AddInset(popup.body), "lives/broken-heart", 360).With<PopIn>(0.0f, 0.1s);
    // Hangs on the heart and pops in with it, 30 left of its lower right corner and 70 above.
    AddText(heart, "lose_life.cost", TextStyles::Outlined(TextStyles::Display.size, Tones::Red.dark))
        .On(Anchor::BottomRight, {-30, 70});
    AddText(popup.body, "lose_life.hint", TextStyles::Body);

    const auto leave = AddButton(popup.body, "Leave", "lose_life.leave", {.tone = Tones::Red, .icon = "ui/home"});
    const auto restart =
        AddButton(popup.body, "Restart", "lose_life.restart", {.tone = Tones::Red, .icon = "ui/restart"});

    return popup.WithView<UILoseLivePopup>(
        {.buttonClose = popup.close, .buttonLeave = leave, .buttonRestart = restart});
}

} // namespace pindra::scenes
